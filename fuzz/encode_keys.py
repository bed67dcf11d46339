#!/usr/bin/env python3
"""Turns a key script into an input of the whole-program fuzz target (and back with -d),
for seeds and regressions. Only the keys, clicks and numbers of the target's tables can
be written; a typed number is written as "NUMBER" and is followed by Enter by itself.
    encode_keys.py 'X "5" Ctrl-Left G "99999999999999999999"' > fuzz/regressions/whole_program/NAME
    encode_keys.py -d FILE
"""
import shlex
import sys

KEYS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Enter", "Esc", "[", "]",
        "Space", "Backspace", "Tab", "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home",
        "End", "Ins", "Del", "Ctrl-Z", "Ctrl-Left", "Ctrl-Right", "Ctrl-Up", "Ctrl-Down",
        "Alt-Left", "Alt-Right", "Alt-Up", "Alt-Down", "F1", "F5", "B", "C", "Y", "X", "G",
        "Z", "V", "E", "R", "!", "@", "$", ",", "<", ";", "~", ".", "-"]
POINTER = ["click", "click", "click", "click-right", "click-middle", "move"]
NUMBERS = ["0", "-1", "1e30", "1e-30", "1e38", "-1e38", "5", "123456789012", "0.0001", "2.5",
           "abc", "1e", "-0", "99999999999999999999", "3.4e38", "250"]
WIDTH, HEIGHT = 640, 480


def encode(script):
    tokens, out = shlex.split(script, posix=False), bytearray()
    while tokens:
        token = tokens.pop(0)
        if token.startswith('"'):
            out.append(64 + NUMBERS.index(token.strip('"')))
        elif token in POINTER:
            x, y = int(tokens.pop(0)), int(tokens.pop(0))
            out += bytes([56 + POINTER.index(token), x * 256 // WIDTH, y * 256 // HEIGHT])
        else:
            out.append(KEYS.index(token))
    return bytes(out)


def decode(data):
    words, i = [], 0
    while i < len(data):
        choice, i = data[i] % 80, i + 1
        if choice < 56:
            words.append(KEYS[choice])
        elif choice < 64:
            x = data[i] if i < len(data) else 0
            y = data[i + 1] if i + 1 < len(data) else 0
            i += 2
            kind = (POINTER + ["click", "click-right"])[choice - 56]
            words.append(f"{kind} {x * WIDTH // 256} {y * HEIGHT // 256}")
        else:
            words.append('"%s"' % NUMBERS[choice - 64])
    return " ".join(words)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "-d":
        print(decode(open(sys.argv[2], "rb").read()))
    elif len(sys.argv) == 2:
        sys.stdout.buffer.write(encode(sys.argv[1]))
    else:
        sys.exit(__doc__)
