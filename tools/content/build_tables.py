#!/usr/bin/env python3
"""Writes the game's text tables (resources/text/) from the sources in tools/content/source/.

One source holds both languages of an event, so ids, numbers and conditions can never drift
apart between Vietnamese and English. Run from anywhere: python3 tools/content/build_tables.py
With --check nothing is written: it lists the shipped tables that differ from what the sources
build (a key added to a table by hand would be lost at the next build) and fails if any do.
"""
import pathlib
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "tools" / "content" / "source"
OUT = ROOT / "resources" / "text"
LANGS = ("vi", "en")
STORYTELLER = "NguoiKeChuyen"


def fail(where, message):
    sys.exit(f"{where}: {message}")


def read_blocks(path):
    """Blocks start with '@ name'; inside, 'key: value' lines; '//' lines are comments."""
    blocks = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = raw.strip()
        if not line or line.startswith("//"):
            continue
        where = f"{path.name}:{number}"
        if line.startswith("@"):
            blocks.append({"@": line[1:].strip(), "@where": where})
            continue
        if not blocks or ":" not in line:
            fail(where, "expected '@ name' or 'key: value'")
        key, value = line.split(":", 1)
        key = key.strip()
        if key in blocks[-1]:
            fail(where, f"'{key}' given twice")
        # A value ending in "\\s" keeps one trailing space (the game appends a number to it).
        value = value.strip()
        if value.endswith("\\s"):
            value = value[:-2] + " "
        blocks[-1][key] = value
    return blocks


def clean(text, where):
    if "\t" in text or "\r" in text:
        fail(where, "tab or carriage return inside a cell")
    return text


def write_table(name, rows):
    """Tab-separated, LF only, no final newline: an empty last line would be read as a record."""
    text = "\n".join("\t".join(row) for row in rows)
    (OUT / name).write_bytes(text.encode("utf-8"))


def condition(block, key, kind, where):
    parts = {}
    for item in block.get(key, "").split():
        if "=" not in item:
            fail(where, f"'{key}' expects kind=ids, got '{item}'")
        k, ids = item.split("=", 1)
        if k not in ("happen", "yes", "no"):
            fail(where, f"unknown condition kind '{k}'")
        parts[k] = ids
    return parts.get(kind, "_")


def numbers(text, where):
    values = text.split()
    if len(values) != 3 or not all(v.lstrip("-").isdigit() for v in values):
        fail(where, f"expected three numbers 'people happiness gold', got '{text}'")
    return values


EVENT_HEADER = [
    "characterName", "characterCode", "eventId", "dayLimit", "requireHappen", "requireYes",
    "requireNo", "dontHappenIfHappen", "dontHappenIfYes", "dontHappenIfNo", "requireGold",
    "requirePeople", "requireHappy", "repeat", "question", "yesAnswer", "yesPeople",
    "yesHappiness", "yesGold", "noAnswer", "noPeople", "noHappiness", "noGold", "sprint",
    "story", "buttonShow", "happyEnding", "badEnding"]
EVENT_HINTS = [
    "name column (NguoiKeChuyen = storyteller page)", "character code", "unique id", "unused",
    "asked before (any of)", "answered Yes (any of)", "answered No (any of)",
    "not if asked (with a real requireHappen)", "not if Yes (with a real requireYes)",
    "not if No (with a real requireNo)", "minimum gold", "minimum people", "minimum happiness",
    "Ask1Time / RepeatUntilYes / RepeatUntilNo / NotHappen / empty", "sentences split by #",
    "king's Yes reply", "people", "happiness", "gold", "king's No reply", "people",
    "happiness", "gold", "sprint", "story code or empty", "YesOnly / NoButton / empty",
    "HappyEnding on an ending page", "BadEnding on an ending page"]


def build_events():
    rows = {lang: [EVENT_HEADER, EVENT_HINTS] for lang in LANGS}
    seen = set()
    for path in sorted((SOURCE / "events").glob("*.txt")):
        for block in read_blocks(path):
            where = block["@where"]
            event_id = block["@"]
            if event_id in seen:
                fail(where, f"event id '{event_id}' repeated")
            seen.add(event_id)
            who = block.get("who") or fail(where, "missing 'who'")
            page = who == STORYTELLER
            button = block.get("btn", "")
            yes = numbers(block.get("y", "0 0 0"), where)
            mirror = button == "YesOnly" and "n" not in block
            no = yes if mirror else numbers(block.get("n", "0 0 0"), where)
            minimum = dict(item.split("=") for item in block.get("min", "").split())
            ending = block.get("end", "")
            if ending not in ("", "happy", "bad"):
                fail(where, "end must be happy or bad")
            for lang in LANGS:
                p = lang[0]
                question = block.get(p + "q") or fail(where, f"missing {p}q")
                yes_answer = block.get(p + "y", "")
                no_answer = yes_answer if mirror else block.get(p + "n", "")
                if not page and not yes_answer:
                    fail(where, f"missing {p}y")
                if not page and button != "YesOnly" and not no_answer:
                    fail(where, f"missing {p}n")
                cells = [
                    who, who, event_id, "0",
                    condition(block, "req", "happen", where), condition(block, "req", "yes", where),
                    condition(block, "req", "no", where), condition(block, "ex", "happen", where),
                    condition(block, "ex", "yes", where), condition(block, "ex", "no", where),
                    minimum.get("gold", "0"), minimum.get("people", "0"), minimum.get("happy", "0"),
                    block.get("rep", ""), question, yes_answer, *yes, no_answer, *no, "0",
                    block.get("story", ""), button,
                    "HappyEnding" if ending == "happy" else "",
                    "BadEnding" if ending == "bad" else ""]
                rows[lang].append([clean(c, where) for c in cells])
    for lang in LANGS:
        write_table(f"Vellmora - Event2_{lang}.tsv", rows[lang])
    return len(seen)


def split_line(line, count, where):
    cells = [c.strip() for c in line.split("|")]
    if len(cells) != count:
        fail(where, f"expected {count} fields separated by '|'")
    return [clean(c, where) for c in cells]


def source_lines(name):
    path = SOURCE / name
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = raw.strip()
        if line and not line.startswith("//"):
            yield line, f"{name}:{number}"


def build_characters():
    rows = {lang: [["codeName", "note", "titleName", "characterRealName"]] for lang in LANGS}
    count = 0
    for line, where in source_lines("characters.txt"):
        code, note, vi_title, vi_name, en_title, en_name = split_line(line, 6, where)
        rows["vi"].append([code, note, vi_title, vi_name])
        rows["en"].append([code, note, en_title, en_name])
        count += 1
    for lang in LANGS:
        write_table(f"Vellmora - Character_{lang}.tsv", rows[lang])
    return count


def build_challenges():
    header = ["eventCode", "eventName", "description", "happenMessage", "affectStat",
              "changeStatNumber", "requireGold", "requirePeople", "requireHappy"]
    hints = ["code", "title", "what the seer foretells (one sentence, no final full stop)",
             "what happened", "people / happy / gold", "signed change", "unused", "unused",
             "unused"]
    rows = {lang: [header, hints] for lang in LANGS}
    blocks = read_blocks(SOURCE / "challenges.txt")
    for block in blocks:
        where = block["@where"]
        stat, amount = block["stat"].split()
        if stat not in ("people", "happy", "gold"):
            fail(where, "stat must be people, happy or gold")
        for lang in LANGS:
            p = lang[0]
            rows[lang].append([clean(c, where) for c in (
                block["@"], block[p + "name"], block[p + "desc"], block[p + "happen"],
                stat, amount, "0", "0", "0")])
    for lang in LANGS:
        write_table(f"Vellmora - EventSpecial_{lang}.tsv", rows[lang])
    return len(blocks)


def build_texts():
    rows = {lang: [["key", "note", "text"]] for lang in LANGS}
    blocks = read_blocks(SOURCE / "texts.txt")
    for block in blocks:
        where = block["@where"]
        for lang in LANGS:
            text = block.get(lang)
            if text is None:
                fail(where, f"missing {lang}")
            rows[lang].append([clean(c, where) for c in (block["@"], block.get("note", ""), text)])
    for lang in LANGS:
        write_table(f"Vellmora - Localize Text_{lang}.tsv", rows[lang])
    return len(blocks)


def build_places():
    rows = [["codeName", "name", "englishName"]]
    for line, where in source_lines("places.txt"):
        rows.append(split_line(line, 3, where))
    write_table("Vellmora - Visit Places.tsv", rows)
    return len(rows) - 1


def build_minigame():
    sentences = [["fullSentense", "reaction", "meaning"]]
    words = [["count", "words"]]
    for line, where in source_lines("minigame.txt"):
        if line.startswith("words"):
            listed = line.split(":", 1)[1].split()
            words.append([str(len(listed)), *listed])
        else:
            sentences.append(split_line(line, 3, where))
    write_table("Vellmora - MiniGame.tsv", sentences)
    write_table("Vellmora - MiniGameWord.tsv", words)
    return len(sentences) - 1


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def build_package_xml():
    """The interface package's language files: declaration, root, groups, entries with name."""
    entries = {lang: [] for lang in LANGS}
    for block in read_blocks(SOURCE / "package_texts.txt"):
        for lang in LANGS:
            entries[lang].append(f'    <text name="{block["@"]}">{xml_escape(block[lang])}</text>')
    for lang, file_name in (("vi", "Localization_Vietnamese.xml"), ("en", "Localization_English.xml")):
        text = "\n".join(['<?xml version="1.0" encoding="utf-8"?>', "<language>",
                          '  <group name="general">', *entries[lang], "  </group>", "</language>"])
        (OUT / file_name).write_bytes(text.encode("utf-8"))


def check():
    """Builds into a scratch folder and compares each table with the shipped one."""
    global OUT
    shipped = OUT
    with tempfile.TemporaryDirectory() as scratch:
        OUT = pathlib.Path(scratch)
        build()
        differ = [f.name for f in sorted(OUT.iterdir())
                  if not (shipped / f.name).is_file() or (shipped / f.name).read_bytes() != f.read_bytes()]
    for name in differ:
        print(f"{name}: differs from what tools/content/source builds")
    return 1 if differ else 0


def build():
    OUT.mkdir(parents=True, exist_ok=True)
    counts = {
        "characters": build_characters(), "events": build_events(),
        "challenges": build_challenges(), "texts": build_texts(), "places": build_places(),
        "mini-game sentences": build_minigame()}
    build_package_xml()
    return ", ".join(f"{count} {name}" for name, count in counts.items())


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    print(build())
