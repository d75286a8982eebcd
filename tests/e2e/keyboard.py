"""Keys for the characters a test types, as on a person's keyboard that has them.

For a character missing from the keyboard map, `xdotool type` binds a spare key for the one
stroke and unbinds it at once; a program that reads the map after the unbinding sees a key without
a character, and the character is lost. Binding the keys once, before typing, leaves nothing to
race: xdotool finds every character on a key of its own.
"""

import re
import subprocess


def bind_characters(desk, text):
    """Puts every character of text that the keyboard map lacks on a spare key of its own."""
    dump = subprocess.run(
        ["xkbcomp", "-xkb", desk.display, "-"], env=desk.env, capture_output=True, text=True,
        timeout=30, check=True,
    ).stdout
    symbols_at = dump.index("xkb_symbols")
    keycodes = re.findall(r"^\s*(<\w+>)\s*=\s*\d+;", dump[:symbols_at], re.M)
    symbols = dump[symbols_at:]
    bound = set(re.findall(r"^\s*key\s+(<\w+>)", symbols, re.M))
    spare = [name for name in keycodes if name not in bound]

    wanted = []
    for ch in dict.fromkeys(text):  # in order, once each
        keysym = f"U{ord(ch):04X}"
        if ord(ch) >= 0x80 and not re.search(rf"\b{keysym}\b", symbols):
            wanted.append(keysym)
    if not wanted:
        return
    if len(wanted) > len(spare):
        raise AssertionError(f"{len(wanted)} characters but {len(spare)} spare keys")
    lines = "".join(f"    key {key} {{ [ {sym} ] }};\n" for key, sym in zip(spare, wanted))
    # Each section of the dump ends with "};" at the start of a line.
    end = symbols_at + re.search(r"^};", symbols, re.M).start()
    keymap = dump[:end] + lines + dump[end:]
    subprocess.run(
        ["xkbcomp", "-w", "0", "-", desk.display], input=keymap, env=desk.env,
        capture_output=True, text=True, timeout=30, check=True,
    )
