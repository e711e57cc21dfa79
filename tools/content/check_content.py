#!/usr/bin/env python3
"""Checks the game's text tables in resources/text/ the way the game reads them.

Errors are faults the game would trip over (a stray CR, a cell count, an id a condition names
that does not exist, a story that can never end); warnings are doubtful content.
Usage: python3 tools/content/check_content.py [resources/text]   (exit status 1 on errors)
"""
import pathlib
import random
import sys
import xml.etree.ElementTree as ElementTree

LANGS = ("vi", "en")
STORIES = ("LuChuot", "KhoBau", "NuHoangTuyet", "SieuTrom", "LoveStory", "ThanhGuomDietRong",
           "EmGaiElfMatTich")
CAST = ("QuanSu ThuQuy TuongQuan LinhGac NongDan ThuongNhan LinhMuc PhuThuy HiepSi AnXin ThoRen "
        "KienTrucSu ChuQuanRuou ThuyThu NhaTienTri HeHoang SuGia BaGia ThayGiao HoangHau CongChua "
        "LapTrinhVien ThienSuOngNoi RongHien RongAc VuaChuot ThoSanKhoBau NuHoangTuyet SieuTrom "
        "ChangTrai DungSi EmGaiElf NguoiKeChuyen").split()
BUILDINGS = ("XayTraiLinh", "XayLauDaiMoi", "XayQuanRuou", "XayHocVienPhuThuy", "XayNhaTho",
             "XayCangBien", "XayNhaHatKich", "XayTuongDucVuaViDai")
REQUIRED_EVENTS = ("StartGame", "ThongBaoMiniGame", "UnlockMiniGame", "SpecialEvent",
                   "GameOverTangThue", "XemQuangCao_Vang", "QuocKhoTrongRong2",
                   "NhaThoPhuongPhapDietChuot", "DiBatTrom", "ThuNhanHiepSiLangThang",
                   "XinTienXayNhaTho", "ChoTienMuaNuoc", "ChoTienMuaBanh",
                   "DuaQuanDiXamLuoc") + BUILDINGS
REQUIRED_KEYS = (["NoPeople", "NoGold", "NoHappy", "GameOverTangThue", "UICode14", "UICode15",
                  "UICode16", "UICode19", "UICode20", "UICode21"]
                 + [f"HouseCode{i}" for i in range(1, 7)] + [f"PetName{i}" for i in range(1, 7)]
                 + [f"CityName{i}" for i in range(1, 12)] + [f"MiniGame{i}" for i in range(1, 10)])
REPEATS = ("", "Ask1Time", "RepeatUntilYes", "RepeatUntilNo", "NotHappen")
STORYTELLER = "NguoiKeChuyen"
# Columns of the event table.
NAME, CODE, ID, DAY_LIMIT, REQ_HAPPEN, REQ_YES, REQ_NO, EX_HAPPEN, EX_YES, EX_NO = range(10)
MIN_GOLD, MIN_PEOPLE, MIN_HAPPY, REPEAT, QUESTION, YES_ANSWER = range(10, 16)
NO_ANSWER, SPRINT, STORY, BUTTON, HAPPY, BAD = 19, 23, 24, 25, 26, 27
NUMBER_COLUMNS = (DAY_LIMIT, MIN_GOLD, MIN_PEOPLE, MIN_HAPPY, 16, 17, 18, 20, 21, 22, SPRINT)
TEXT_COLUMNS = (QUESTION, YES_ANSWER, NO_ANSWER)


class Report:
    def __init__(self):
        self.errors, self.warnings = [], []

    def error(self, where, message):
        self.errors.append(f"error: {where}: {message}")

    def warn(self, where, message):
        self.warnings.append(f"warning: {where}: {message}")


def is_int(text):
    try:
        int(text.strip())
        return True
    except ValueError:
        return False


def read_lines(folder, name, report):
    """The file split at LF only, as the game does; also checks the bytes themselves."""
    path = folder / name
    if not path.exists():
        report.error(name, "missing")
        return None
    data = path.read_bytes()
    if data.startswith(b"\xef\xbb\xbf"):
        report.error(name, "starts with a byte-order mark")
    if b"\r" in data:
        report.error(name, "contains a carriage return")
    if data.endswith(b"\n"):
        report.error(name, "ends with a line feed (the empty last line becomes a record)")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as failure:
        report.error(name, f"not UTF-8: {failure}")
        return None
    lines = text.split("\n")
    for number, line in enumerate(lines):
        if line == "":
            report.error(f"{name}:{number}", "empty line")
        elif line != line.strip(" ") and not line.endswith(" "):
            report.warn(f"{name}:{number}", "line starts with a space")
    return lines


def rows(folder, name, header_lines, min_cells, report):
    lines = read_lines(folder, name, report)
    if lines is None:
        return []
    result = []
    for number, line in enumerate(lines[header_lines:], header_lines):
        cells = line.split("\t")
        if len(cells) < min_cells:
            report.error(f"{name}:{number}", f"{len(cells)} cells, needs {min_cells}")
            continue
        result.append((number, cells))
    return result


def check_characters(folder, report):
    tables = {}
    for lang in LANGS:
        name = f"Vellmora - Character_{lang}.tsv"
        codes = {}
        for number, cells in rows(folder, name, 1, 4, report):
            if cells[0] in codes:
                report.error(f"{name}:{number}", f"code {cells[0]} repeated")
            if not cells[2] or not cells[3]:
                report.error(f"{name}:{number}", "title or name empty")
            codes[cells[0]] = cells
        for code in CAST:
            if code not in codes:
                report.error(name, f"cast member {code} has no row")
        for code in codes:
            if code not in CAST:
                report.warn(name, f"{code} is not in the cast")
        tables[lang] = codes
    if list(tables["vi"]) != list(tables["en"]):
        report.error("characters", "the two languages list different codes")
    return tables["vi"]


def split_ids(cell):
    return [piece.strip().replace("\r", "").replace("\n", "") for piece in cell.split(",")]


def check_event_row(name, number, cells, ids, characters, report):
    where = f"{name}:{number} {cells[ID]}"
    if len(cells) != 28:
        report.error(where, f"{len(cells)} cells, needs exactly 28")
        return
    for column in NUMBER_COLUMNS:
        if not is_int(cells[column]):
            report.error(where, f"column {column} is not a number: '{cells[column]}'")
    if cells[CODE] not in characters:
        report.error(where, f"character code {cells[CODE]} not in the character table")
    for column in range(REQ_HAPPEN, EX_NO + 1):
        cell = cells[column]
        if cell == "_":
            continue
        for piece in split_ids(cell):
            if piece not in ids:
                report.error(where, f"column {column} names unknown id '{piece}'")
    for requirement, exclusion in ((REQ_HAPPEN, EX_HAPPEN), (REQ_YES, EX_YES), (REQ_NO, EX_NO)):
        if cells[exclusion] != "_" and cells[requirement] == "_":
            report.warn(where, f"exclusion column {exclusion} has no effect without a requirement")
    if cells[REPEAT] not in REPEATS:
        report.warn(where, f"unusual repeat value '{cells[REPEAT]}'")
    if cells[STORY] and cells[STORY] not in STORIES:
        report.error(where, f"story '{cells[STORY]}' is not a known story")
    if cells[BUTTON] not in ("", "YesOnly", "NoButton"):
        report.warn(where, f"button option '{cells[BUTTON]}' shows both buttons")
    for column in TEXT_COLUMNS:
        if "<" in cells[column] or ">" in cells[column]:
            report.error(where, "markup in a typed text")
    page = cells[NAME] == STORYTELLER
    if (cells[HAPPY] or cells[BAD]) and not page:
        report.error(where, "an ending on an event that is not a storyteller page")
    if page:
        if "#" in cells[QUESTION]:
            report.error(where, "a storyteller page is shown whole; '#' would be printed")
        if cells[REPEAT] != "Ask1Time":
            report.warn(where, "a storyteller page that is not Ask1Time may come back")
    else:
        if cells[BUTTON] == "NoButton":
            report.error(where, "a character event without buttons can never be answered")
        if not cells[YES_ANSWER] or (cells[BUTTON] != "YesOnly" and not cells[NO_ANSWER]):
            report.warn(where, "an empty answer types nothing")
        for sentence in cells[QUESTION].split("#"):
            if not sentence.strip():
                report.warn(where, "an empty sentence between two '#'")
    if cells[STORY]:
        if cells[REPEAT] == "NotHappen":
            report.error(where, "a NotHappen story event can never be asked")
        if any(is_int(cells[c]) and int(cells[c]) > 0 for c in (MIN_GOLD, MIN_PEOPLE, MIN_HAPPY)):
            report.warn(where, "a stat minimum on a story event can end its story early")


def check_events(folder, characters, report):
    tables = {}
    for lang in LANGS:
        name = f"Vellmora - Event2_{lang}.tsv"
        table = rows(folder, name, 2, 1, report)
        ids = [cells[ID] for _, cells in table if len(cells) > ID]
        for event_id in set(i for i in ids if ids.count(i) > 1):
            report.error(name, f"event id {event_id} repeated")
        for number, cells in table:
            check_event_row(name, number, cells, set(ids), characters, report)
        for required in REQUIRED_EVENTS:
            if required not in ids:
                report.error(name, f"required event {required} missing")
        tables[lang] = [cells for _, cells in table if len(cells) == 28]
    shared = [c for c in range(28) if c not in TEXT_COLUMNS]
    vi = {cells[ID]: cells for cells in tables["vi"]}
    en = {cells[ID]: cells for cells in tables["en"]}
    if list(vi) != list(en):
        report.error("events", "the two languages list different ids or a different order")
    for event_id, cells in vi.items():
        other = en.get(event_id)
        if other and [cells[c] for c in shared] != [other[c] for c in shared]:
            report.error(f"events {event_id}", "the languages differ outside the texts")
    events = tables["vi"]
    by_id = {cells[ID]: cells for cells in events}
    for building in BUILDINGS:
        cells = by_id.get(building)
        if cells and (cells[BUTTON] != "YesOnly" or cells[REQ_YES] == "_"):
            report.error(building, "a building event must be YesOnly and need a proposal's Yes")
    special = by_id.get("SpecialEvent")
    if special and (not special[YES_ANSWER] or not special[NO_ANSWER]):
        report.error("SpecialEvent", "both answers are typed around the prophecy; fill them")
    return events


def story_walks(events, story, runs=400):
    """Random playthroughs of one story alone: which events can be reached, does it end."""
    members = [e for e in events if e[STORY] == story]
    reached, endings = set(), set()
    for seed in range(runs):
        rng = random.Random(seed)
        happens, yes, no = set(), set(), set()
        for _ in range(len(members) + 1):
            candidates = [e for e in members if can_happen(e, happens, yes, no)]
            if not candidates:
                break
            event = rng.choice(candidates)
            happens.add(event[ID])
            reached.add(event[ID])
            if event[HAPPY] or event[BAD]:
                endings.add(event[ID])
                if event[BAD]:
                    break
            if event[NAME] != STORYTELLER:
                answer_yes = event[BUTTON] == "YesOnly" or rng.random() < 0.5
                (yes if answer_yes else no).add(event[ID])
        else:
            return members, reached, endings, False
    return members, reached, endings, True


def holds(cell, ids):
    return any(piece in ids for piece in split_ids(cell))


def can_happen(event, happens, yes, no):
    """Repetition and history rules of the random and story choices (stats ignored)."""
    repeat = event[REPEAT]
    if (repeat == "NotHappen" or (repeat == "Ask1Time" and event[ID] in happens)
            or (repeat == "RepeatUntilYes" and event[ID] in yes)
            or (repeat == "RepeatUntilNo" and event[ID] in no)):
        return False
    for requirement, exclusion, ids in ((REQ_HAPPEN, EX_HAPPEN, happens), (REQ_YES, EX_YES, yes),
                                        (REQ_NO, EX_NO, no)):
        if event[requirement] != "_" and not holds(event[requirement], ids):
            return False
        if event[requirement] != "_" and event[exclusion] != "_" and holds(event[exclusion], ids):
            return False
    return True


def check_stories(events, report):
    happy = sum(1 for e in events if e[HAPPY])
    bad = sum(1 for e in events if e[BAD])
    if happy < 2 or bad < 2:
        report.error("stories", f"{happy} happy and {bad} bad endings; need two of each")
    for story in STORIES:
        members, reached, endings, ends = story_walks(events, story)
        if len(members) < 5:
            report.error(story, f"only {len(members)} events")
        if not any(e[NAME] == STORYTELLER for e in members):
            report.error(story, "no storyteller page")
        if not ends:
            report.error(story, "a playthrough never runs out of events")
        for event in members:
            if event[ID] not in reached:
                report.error(story, f"{event[ID]} is never reached")


def check_challenges(folder, report):
    tables = {}
    for lang in LANGS:
        name = f"Vellmora - EventSpecial_{lang}.tsv"
        table = rows(folder, name, 2, 9, report)
        for number, cells in table:
            where = f"{name}:{number} {cells[0]}"
            if cells[4] not in ("people", "happy", "gold"):
                report.error(where, f"affectStat '{cells[4]}'")
            if not all(is_int(cells[c]) for c in range(5, 9)):
                report.error(where, "a number cell is not a number")
            if "#" in cells[2] or "\"" in cells[2]:
                report.error(where, "the description is quoted in a dialog; no '#' or '\"'")
            if cells[2].rstrip().endswith("."):
                report.warn(where, "the quoted description should not end with a full stop")
        tables[lang] = [(c[0], c[4], c[5]) for _, c in table]
    if tables["vi"] != tables["en"]:
        report.error("challenges", "the two languages differ in codes, stats or numbers")
    stats = {stat for _, stat, _ in tables["vi"]}
    if len(tables["vi"]) < 12 or stats != {"people", "happy", "gold"}:
        report.error("challenges", "need at least 12 over the three stats")


def check_texts(folder, report):
    keys = {}
    for lang in LANGS:
        name = f"Vellmora - Localize Text_{lang}.tsv"
        seen = []
        for number, cells in rows(folder, name, 1, 3, report):
            if cells[0] in seen:
                report.error(f"{name}:{number}", f"key {cells[0]} repeated")
            seen.append(cells[0])
        for key in REQUIRED_KEYS:
            if key not in seen:
                report.error(name, f"key {key} missing")
        keys[lang] = seen
    if keys["vi"] != keys["en"]:
        report.error("texts", "the two languages have different keys")


def check_places(folder, report):
    table = rows(folder, "Vellmora - Visit Places.tsv", 1, 3, report)
    if len(table) < 6:
        report.error("visit places", f"{len(table)} places, need 6")


def check_minigame(folder, report):
    word_lines = read_lines(folder, "Vellmora - MiniGameWord.tsv", report) or []
    lists = []
    for number, line in enumerate(word_lines[1:], 1):
        cells = line.split("\t")
        count = int(cells[0]) if is_int(cells[0]) else 0
        if count != len(cells) - 1:
            report.error(f"MiniGameWord:{number}", f"count {cells[0]} but {len(cells) - 1} words")
        if count < 8:
            report.error(f"MiniGameWord:{number}", "a word list needs at least 8 words")
        lists.append({w.upper() for w in cells[1:count + 1]})
    if len(lists) != 3:
        report.error("MiniGameWord", f"{len(lists)} word lists, needs 3")
        return
    sentences = rows(folder, "Vellmora - MiniGame.tsv", 1, 3, report)
    if len(sentences) < 40:
        report.error("MiniGame", f"{len(sentences)} sentences, need 40")
    seen = set()
    for number, cells in sentences:
        words = cells[0].strip().upper().split(" ")
        if len(words) != 3 or any(w not in lists[i] for i, w in enumerate(words[:3])):
            report.error(f"MiniGame:{number}", f"'{cells[0]}' cannot be built from the lists")
        if tuple(words) in seen:
            report.warn(f"MiniGame:{number}", "repeated sentence; only the first one counts")
        seen.add(tuple(words))
        if cells[1] in ("Applause", "Sad", "APPLAUSE", "SAD"):
            report.warn(f"MiniGame:{number}", "reactions are compared case and all")
    reactions = {cells[1] for _, cells in sentences}
    if not {"applause", "sad"} <= reactions or not reactions - {"applause", "sad"}:
        report.error("MiniGame", "needs applause, sad and a puzzled reaction")


def check_package_xml(folder, report):
    for name in ("Localization_Vietnamese.xml", "Localization_English.xml"):
        path = folder / name
        if not path.exists():
            report.error(name, "missing")
            continue
        data = path.read_bytes()
        if data.startswith(b"\xef\xbb\xbf") or not data.startswith(b"<?xml"):
            report.error(name, "must start with the XML declaration (the root is the second node)")
        if b"<!--" in data:
            report.error(name, "a comment is read as a group or an entry")
        try:
            root = ElementTree.fromstring(data)
        except ElementTree.ParseError as failure:
            report.error(name, f"not well formed: {failure}")
            continue
        keys = [entry.get("name") for group in root for entry in group]
        if None in keys:
            report.error(name, "an entry without a name")
        if "general_accept_btn" not in keys:
            report.error(name, "general_accept_btn missing")


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parents[2] / "resources" / "text")
    report = Report()
    characters = check_characters(folder, report)
    events = check_events(folder, characters, report)
    check_stories(events, report)
    check_challenges(folder, report)
    check_texts(folder, report)
    check_places(folder, report)
    check_minigame(folder, report)
    check_package_xml(folder, report)
    for line in report.warnings + report.errors:
        print(line)
    print(f"{len(events)} events, {len(characters)} characters: "
          f"{len(report.errors)} errors, {len(report.warnings)} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
