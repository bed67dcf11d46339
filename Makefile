# Thin wrapper over CMake and CTest. `make run` and `make test` install what is missing first.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)
ARGS       ?=
SEED       ?= 1
KEYS       ?= 100000

.PHONY: run test bench build deps sanitize clean

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/shell/ladomira $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

sanitize: deps
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLADOMIRA_SANITIZE=ON -DLADOMIRA_BENCH=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

.PHONY: soak fuzz
soak: deps
	scripts/soak.sh $(SEED) $(KEYS)

fuzz: deps
	scripts/fuzz-ci.sh

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
