// The worker pool: pipes of length-prefixed binary messages between this process and
// its forked workers.
//
//   Messages ...... WriteAll, ReadAll, PutRequest, TakeRequest, PutResults, TakeResults
//   Worker ........ WorkerLoop
//   Pool .......... StartWorkers, StopWorkers, Dispatch, Collect, RunPool
//   Entry ......... RunVariants
#include "job_pool.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>

#include "study_variant.h"

namespace {

// ---- Messages ----
//
// A request is a count and per variant its sequence number and settings (name, value);
// a result is a count and per variant its sequence number and values. A count of 0
// asks the worker to end.

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

template <typename T>
void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
bool Take(int fd, T& value) { return ReadAll(fd, &value, sizeof value); }

struct Job {
    uint64_t sequence;
    std::vector<FieldSetting> settings;
};

std::string PutRequest(const std::vector<Job>& jobs) {
    std::string bytes;
    Put<uint32_t>(bytes, static_cast<uint32_t>(jobs.size()));
    for (const Job& job : jobs) {
        Put<uint64_t>(bytes, job.sequence);
        Put<uint32_t>(bytes, static_cast<uint32_t>(job.settings.size()));
        for (const FieldSetting& s : job.settings) {
            Put<uint16_t>(bytes, static_cast<uint16_t>(s.field.size()));
            bytes += s.field;
            Put<double>(bytes, s.value);
        }
    }
    return bytes;
}

bool TakeRequest(int fd, std::vector<Job>& jobs) {
    uint32_t count = 0;
    if (!Take(fd, count)) return false;
    jobs.assign(count, Job{});
    for (Job& job : jobs) {
        uint32_t settings = 0;
        if (!Take(fd, job.sequence) || !Take(fd, settings)) return false;
        job.settings.assign(settings, FieldSetting{});
        for (FieldSetting& s : job.settings) {
            uint16_t length = 0;
            if (!Take(fd, length)) return false;
            s.field.assign(length, '\0');
            if (!ReadAll(fd, s.field.data(), length) || !Take(fd, s.value)) return false;
        }
    }
    return true;
}

// ---- Worker ----

[[noreturn]] void WorkerLoop(int requests, int results, const VariantRun& run) {
    std::vector<Job> jobs;
    std::vector<double> values;
    while (TakeRequest(requests, jobs) && !jobs.empty()) {
        std::string bytes;
        Put<uint32_t>(bytes, static_cast<uint32_t>(jobs.size()));
        for (const Job& job : jobs) {
            CalculateVariant(job.settings, run.passes, run.fields, run.asSet, values);
            Put<uint64_t>(bytes, job.sequence);
            for (double v : values) Put<double>(bytes, v);
        }
        if (!WriteAll(results, bytes)) _exit(1);
    }
    _exit(0);  // no destructors, no flushing of the buffers inherited from the parent
}

// ---- Pool ----

struct Worker {
    pid_t pid;
    int requests, results;  // this process's ends
    int inFlight;           // requests sent and not answered
};

struct Pending {
    VariantInput input;
    VariantOutcome outcome;
    bool done;
};

struct Pool {
    const VariantRun* run;
    std::vector<Worker> workers;
    std::map<uint64_t, Pending> pending;  // by sequence, until handed on in order
    uint64_t nextSequence = 0, nextOut = 0;
    bool inputEnded = false;
};

void CloseWorkerEnds(const std::vector<Worker>& workers) {
    for (const Worker& w : workers) {
        close(w.requests);
        close(w.results);
    }
}

bool StartWorker(Pool& pool) {
    int down[2], up[2];
    if (pipe(down) != 0) return false;
    if (pipe(up) != 0) {
        close(down[0]);
        close(down[1]);
        return false;
    }
    std::cout.flush();
    std::cerr.flush();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        CloseWorkerEnds(pool.workers);  // the other workers' pipes stay theirs
        close(down[1]);
        close(up[0]);
        WorkerLoop(down[0], up[1], *pool.run);
    }
    close(down[0]);
    close(up[1]);
    pool.workers.push_back({pid, down[1], up[0], 0});
    return true;
}

void StopWorkers(Pool& pool, bool kill) {
    for (Worker& w : pool.workers) {
        if (kill) ::kill(w.pid, SIGTERM);
        else WriteAll(w.requests, PutRequest({}));
    }
    CloseWorkerEnds(pool.workers);
    for (Worker& w : pool.workers) waitpid(w.pid, nullptr, 0);
    pool.workers.clear();
}

// Sends the next variants to `w`; the ones whose input has an error wait among the
// pending ones without being sent (they count toward the chunk, so the pending ones
// stay few). False when the worker cannot be reached.
bool Dispatch(Pool& pool, Worker& w, const NextVariant& next) {
    std::vector<Job> jobs;
    VariantInput input;
    for (int taken = 0; !pool.inputEnded && taken < pool.run->chunk; ++taken) {
        if (!next(input)) {
            pool.inputEnded = true;
            break;
        }
        uint64_t sequence = pool.nextSequence++;
        bool failed = !input.error.empty();
        if (!failed) jobs.push_back({sequence, input.settings});
        pool.pending[sequence] = {std::move(input), {}, failed};
        if (failed) pool.pending[sequence].outcome.error = pool.pending[sequence].input.error;
    }
    if (jobs.empty()) return true;
    w.inFlight += 1;
    return WriteAll(w.requests, PutRequest(jobs));
}

// Reads one answer of `w` into the pending variants.
bool Collect(Pool& pool, Worker& w) {
    uint32_t count = 0;
    if (!Take(w.results, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t sequence = 0;
        if (!Take(w.results, sequence)) return false;
        auto found = pool.pending.find(sequence);
        if (found == pool.pending.end()) return false;
        std::vector<double>& values = found->second.outcome.values;
        values.assign(pool.run->fields.size(), 0.0);
        if (!values.empty() && !ReadAll(w.results, values.data(), values.size() * sizeof(double)))
            return false;
        found->second.done = true;
    }
    w.inFlight -= 1;
    return true;
}

void HandOn(Pool& pool, const TakeOutcome& take) {
    for (auto at = pool.pending.find(pool.nextOut); at != pool.pending.end() && at->second.done;
         at = pool.pending.find(pool.nextOut)) {
        take(at->second.input, at->second.outcome);
        pool.pending.erase(at);
        ++pool.nextOut;
    }
}

bool Busy(const Pool& pool) {
    for (const Worker& w : pool.workers)
        if (w.inFlight > 0) return true;
    return false;
}

// Each worker holds up to two requests, so it never waits for the next one; the
// requests and answers in flight stay well within the pipes' buffers.
bool RunPool(Pool& pool, const NextVariant& next, const TakeOutcome& take) {
    constexpr int kRequestsAhead = 2;
    const std::size_t maxPending = pool.workers.size() * pool.run->chunk * (kRequestsAhead + 2);
    std::vector<pollfd> fds(pool.workers.size());
    for (;;) {
        for (Worker& w : pool.workers)
            while (!pool.inputEnded && w.inFlight < kRequestsAhead &&
                   pool.pending.size() < maxPending)
                if (!Dispatch(pool, w, next)) return false;
        HandOn(pool, take);
        if (!Busy(pool)) {
            if (pool.inputEnded) return pool.pending.empty();
            continue;  // only variants with errors were pending: read on
        }
        for (std::size_t i = 0; i < fds.size(); ++i) fds[i] = {pool.workers[i].results, POLLIN, 0};
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return false;
        for (std::size_t i = 0; i < fds.size(); ++i)
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !Collect(pool, pool.workers[i]))
                return false;
    }
}

bool RunHere(const VariantRun& run, const NextVariant& next, const TakeOutcome& take) {
    VariantInput input;
    VariantOutcome outcome;
    while (next(input)) {
        outcome.error = input.error;
        outcome.values.clear();
        if (outcome.error.empty())
            CalculateVariant(input.settings, run.passes, run.fields, run.asSet, outcome.values);
        take(input, outcome);
    }
    return true;
}

}  // namespace

bool RunVariants(const VariantRun& run, const NextVariant& next, const TakeOutcome& take,
                 std::string& error) {
    if (run.jobs <= 1) return RunHere(run, next, take);
    Pool pool;
    pool.run = &run;
    // A pipe whose reader has gone gives a write error, not a signal, while the pool runs.
    void (*previous)(int) = signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < run.jobs; ++i)
        if (!StartWorker(pool)) {
            int cause = errno;
            StopWorkers(pool, true);
            signal(SIGPIPE, previous);
            error = std::string("cannot start a worker process: ") + std::strerror(cause);
            return false;
        }
    bool finished = RunPool(pool, next, take);
    StopWorkers(pool, !finished);
    signal(SIGPIPE, previous);
    if (!finished) error = "a worker process failed; the results are incomplete";
    return finished;
}

int AvailableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}
