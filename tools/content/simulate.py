#!/usr/bin/env python3
"""Plays many kingdoms with the shipped tables to see how long different kings last.

It follows the game's rules of choice (scripted events, the prophecy, the daily story attempt,
the 31-event memory, the same-character rule), answers, building yields, prophecies and the
day-end population change. Advertisements and the speech are left out (they only help).
Usage: python3 tools/content/simulate.py [--games N] [--days D] [--lang vi]
"""
import argparse
import math
import pathlib
import random
import statistics

TEXT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "text"
BUILDING_YIELDS = (  # code, one chance in n, people, happiness, gold
    ("QuanRuou", 3, 0, 10, 0), ("NhaHatKich", 3, 10, 0, 0), ("NhaTho", 5, 0, 10, 0),
    ("CangBien", 3, 0, 0, 100), ("HocVienPhuThuy", 5, 0, 20, 120), ("TraiLinh", 3, 0, 0, -30))
RAISES = {"Xay" + code: code for code in
          ("TraiLinh", "LauDaiMoi", "QuanRuou", "HocVienPhuThuy", "NhaTho", "CangBien",
           "NhaHatKich")}
RAISES["XayTuongDucVuaViDai"] = "TuongDucVuaViDai"


class E:
    """Columns of the event table and the history rules of the random choice."""
    NAME, CODE, ID, REQ_HAPPEN, REQ_YES, REQ_NO, EX_HAPPEN, EX_YES, EX_NO = 0, 1, 2, 4, 5, 6, 7, 8, 9
    MIN_GOLD, MIN_PEOPLE, MIN_HAPPY, REPEAT, STORY, BUTTON, BAD = 10, 11, 12, 13, 24, 25, 27
    STORYTELLER = "NguoiKeChuyen"
    STORIES = ()  # the stories the event table tells, in the order it first names them

    @staticmethod
    def split_ids(cell):
        return [piece.strip() for piece in cell.split(",")]

    @staticmethod
    def can_happen(event, happens, yes, no):
        repeat = event[E.REPEAT]
        if (repeat == "NotHappen" or (repeat == "Ask1Time" and event[E.ID] in happens)
                or (repeat == "RepeatUntilYes" and event[E.ID] in yes)
                or (repeat == "RepeatUntilNo" and event[E.ID] in no)):
            return False
        for requirement, exclusion, ids in ((E.REQ_HAPPEN, E.EX_HAPPEN, happens),
                                            (E.REQ_YES, E.EX_YES, yes), (E.REQ_NO, E.EX_NO, no)):
            if event[requirement] == "_":
                continue
            if not any(piece in ids for piece in E.split_ids(event[requirement])):
                return False
            if event[exclusion] != "_" and any(p in ids for p in E.split_ids(event[exclusion])):
                return False
        return True


def load(lang):
    def read(name, header):
        lines = (TEXT / name).read_text(encoding="utf-8").split("\n")
        return [line.split("\t") for line in lines[header:]]
    events = [e for e in read(f"Vellmora - Event2_{lang}.tsv", 2) if len(e) == 28]
    E.STORIES = tuple(dict.fromkeys(e[E.STORY] for e in events if e[E.STORY]))
    challenges = [(c[0], c[4], int(c[5])) for c in read(f"Vellmora - EventSpecial_{lang}.tsv", 2)]
    return events, challenges


class Kingdom:
    def __init__(self, events, challenges, rng):
        self.events, self.challenges, self.rng = events, challenges, rng
        self.people, self.gold, self.happiness = 100, 200, 100
        self.day = self.morning = self.night = 0
        self.happens, self.yes, self.no = set(), set(), set()
        self.queue, self.story, self.finished = [], "", set()
        self.buildings, self.tax_count = set(), 0
        self.previous, self.story_tried = None, False
        self.challenge = None
        self.end = None
        self.pool_sizes = []  # (events that pass their conditions, of those not barred by memory)

    # --- choice -------------------------------------------------------------------------
    def draw_challenge(self):
        code, stat, amount = self.rng.choice(self.challenges)
        self.challenge = {"stat": stat, "amount": amount, "day": self.day + 2, "told": False}

    def can_happen(self, e):
        if e[E.STORY] and e[E.STORY] != self.story:
            return False
        if not E.can_happen(e, self.happens, self.yes, self.no):
            return False
        minimums = ((E.MIN_GOLD, self.gold), (E.MIN_PEOPLE, self.people), (E.MIN_HAPPY, self.happiness))
        if any(int(e[c]) > 0 and value < int(e[c]) for c, value in minimums):
            return False
        return e[E.CODE] != "LapTrinhVien"  # no advertisement is ever ready here

    def scripted(self, e):
        if e[E.REPEAT] == "Ask1Time" and e[E.ID] in self.happens:
            return False
        if e[E.REPEAT] == "RepeatUntilYes" and e[E.ID] in self.yes:
            return False
        return ((e[E.ID] == "StartGame" and self.day == 0 and self.morning == 0)
                or (e[E.ID] == "ThongBaoMiniGame" and self.day == 0 and self.night == 2)
                or (e[E.ID] == "UnlockMiniGame" and self.day == 2 and self.morning == 0))

    def choose(self):
        candidates = []
        eligible = sum(1 for e in self.events if self.can_happen(e))
        for e in self.events:
            if e[E.ID] in self.queue:
                continue
            if self.previous is not None and self.previous[E.CODE] == e[E.CODE]:
                continue
            if self.scripted(e):
                return e
            if self.can_happen(e):
                candidates.append(e)
        self.pool_sizes.append((eligible, len(candidates)))
        if not self.challenge["told"]:
            return next(e for e in self.events if e[E.ID] == "SpecialEvent")
        if not self.story_tried and self.rng.randrange(3) == 0:
            self.story_tried = True
            story_events = [e for e in self.events if e[E.STORY] and e[E.STORY] == self.story
                            and self.can_happen(e)]
            if story_events:
                return self.rng.choice(story_events)
            if self.story:
                self.finished.add(self.story)
            left = [s for s in E.STORIES if s not in self.finished]
            self.story = self.rng.choice(left) if left else ""
        return self.rng.choice(candidates) if candidates else None

    def next_event(self):
        if self.challenge is None:
            self.draw_challenge()
        event = self.choose()
        if event is None:
            self.queue, self.previous = [], None
            event = self.choose()
        if event is None:
            self.end = "no event"
            return None
        if len(self.queue) > 30:
            self.queue.pop(0)
        self.queue.append(event[E.ID])
        self.happens.add(event[E.ID])
        return event

    # --- answers and days ---------------------------------------------------------------
    def change(self, people, happiness, gold):
        self.people += people
        self.happiness += happiness
        self.gold += gold

    def answer(self, e, say_yes):
        if e[E.ID] == "SpecialEvent":
            self.challenge["told"] = True
        if e[E.ID] == "QuocKhoTrongRong2":
            self.tax_count += 1
            if self.tax_count > 4:
                self.happiness = 0
                self.people = int(self.people / 2)
        if e[E.ID] in RAISES:
            self.buildings.add(RAISES[e[E.ID]])
        first = 16 if say_yes else 20
        self.change(*(int(e[c]) for c in range(first, first + 3)))
        (self.yes if say_yes else self.no).add(e[E.ID])
        if e[E.ID] == "GameOverTangThue":
            self.end = "uprising"

    def end_of_day(self):
        h = self.happiness
        self.change(h - 100 if h >= 100 else int((h - 100) * 0.5), 0, 0)
        for code, n, people, happiness, gold in BUILDING_YIELDS:
            if code in self.buildings and self.rng.randrange(n) == 0:
                self.change(people, happiness, gold)
        if self.day >= self.challenge["day"]:
            stat, amount = self.challenge["stat"], self.challenge["amount"]
            self.change(amount if stat == "people" else 0, amount if stat == "happy" else 0,
                        amount if stat == "gold" else 0)
            self.draw_challenge()
        for value, cause in ((self.people, "people"), (self.gold, "gold"), (self.happiness, "happiness")):
            if value <= 0:
                self.end = f"no {cause}"
                break
        self.day += 1
        self.morning = self.night = 0
        self.story_tried = False

    def play_turn(self, policy):
        e = self.next_event()
        if e is None:
            return
        if e[E.NAME] == E.STORYTELLER:
            if e[E.BAD]:
                self.end = "bad ending"
            else:
                self.change(*(int(e[c]) for c in (16, 17, 18)))
            return
        say_yes = e[E.BUTTON] == "YesOnly" or policy(self, e)
        self.answer(e, say_yes)
        self.previous = e
        if self.end:
            return
        if self.morning < 3:
            self.morning += 1
        else:
            self.night += 1
            if self.night >= 3:
                self.end_of_day()


# --- kings --------------------------------------------------------------------------------
def always_yes(kingdom, e):
    return True


def always_no(kingdom, e):
    return False


def coin_flip(kingdom, e):
    return kingdom.rng.random() < 0.5


def deadly(kingdom, e, say_yes):
    """What a reader of the texts avoids: a step straight into a bad ending or the uprising."""
    column = E.REQ_YES if say_yes else E.REQ_NO
    for other in kingdom.events:
        if (other[E.BAD] or other[E.ID] == "GameOverTangThue") and e[E.ID] in E.split_ids(other[column]):
            return True
    if e[E.ID] == "QuocKhoTrongRong2" and kingdom.tax_count >= 3:
        return say_yes
    return False


def raises_building(kingdom, e):
    return any(other[E.ID] in RAISES and e[E.ID] in E.split_ids(other[E.REQ_YES])
               for other in kingdom.events)


def thoughtful(kingdom, e):
    """Weighs both answers by how they leave the kingdom, the coming prophecy included.

    Happiness above or below 100 turns into people at each day's end, so it counts twice:
    for itself and for the people it will bring or drive away."""
    def value(say_yes):
        if deadly(kingdom, e, say_yes):
            return -math.inf
        first = 16 if say_yes else 20
        people, happiness, gold = (int(e[c]) for c in range(first, first + 3))
        stats = {"people": kingdom.people + people, "happy": kingdom.happiness + happiness,
                 "gold": kingdom.gold + gold}
        challenge = kingdom.challenge
        if challenge and challenge["amount"] < 0:
            stats[challenge["stat"]] += challenge["amount"]
        growth = stats["happy"] - 100
        future_people = stats["people"] + (growth if growth >= 0 else growth)
        worth = (math.log(max(future_people, 1)) + math.log(max(stats["happy"], 1))
                 + math.log(max(stats["gold"], 1)))
        # A building pays for years; worth it while the treasury keeps a cushion.
        if say_yes and stats["gold"] >= 120 and raises_building(kingdom, e):
            worth += 0.5
        return worth
    return value(True) >= value(False)


def hasty(kingdom, e):
    """A king who thinks it over three times in four and picks at random otherwise."""
    return coin_flip(kingdom, e) if kingdom.rng.random() < 0.25 else thoughtful(kingdom, e)


def play(events, challenges, policy, seed, max_days):
    kingdom = Kingdom(events, challenges, random.Random(seed))
    while kingdom.end is None and kingdom.day < max_days:
        kingdom.play_turn(policy)
    return kingdom


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--games", type=int, default=300)
    parser.add_argument("--days", type=int, default=60)
    parser.add_argument("--lang", default="vi")
    args = parser.parse_args()
    events, challenges = load(args.lang)
    for name, policy in (("always Yes", always_yes), ("always No", always_no),
                         ("coin flip", coin_flip), ("hasty", hasty), ("thoughtful", thoughtful)):
        games = [play(events, challenges, policy, seed, args.days) for seed in range(args.games)]
        days = sorted(k.day for k in games)
        causes = {}
        for k in games:
            causes[k.end or "still reigning"] = causes.get(k.end or "still reigning", 0) + 1
        tenth = days[len(days) // 10]
        survivors = sum(1 for d in days if d >= 15)
        print(f"{name:11} days: median {statistics.median(days):4.1f}, tenth percentile {tenth:3}, "
              f"reach day 15: {100 * survivors // len(days):3}%   ends: "
              + ", ".join(f"{c} {n}" for c, n in sorted(causes.items(), key=lambda i: -i[1])))
        pools = [size for k in games for size in k.pool_sizes]
        print(f"{'':11} events that could be asked: fewest {min(a for a, _ in pools)}, median "
              f"{statistics.median(a for a, _ in pools):.0f}; outside the memory: fewest "
              f"{min(b for _, b in pools)}")
        alive = [k for k in games if k.end is None]
        if alive:
            print(f"{'':11} still reigning on day {args.days}: median people "
                  f"{statistics.median(k.people for k in alive):.0f}, happiness "
                  f"{statistics.median(k.happiness for k in alive):.0f}, gold "
                  f"{statistics.median(k.gold for k in alive):.0f}, buildings "
                  f"{statistics.median(len(k.buildings) for k in alive):.0f}, stories finished "
                  f"{statistics.median(len(k.finished) for k in alive):.0f}")


if __name__ == "__main__":
    main()
