"""Writes the art guide (resources/sprites/ART.md) and the layout data from the same
tables that draw the previews, so the guide never drifts from the pictures."""
import layout as L

HEAD = """# The art of Vellmora

Every picture of the game is an SVG file made by `tools/art/build.py` (Python, standard library
only) from shared pieces: one palette, one outline (dark brown `#3b2820`, 2.2 sprite px), one
figure kit (heads, big eyes, hair, beards, robes, arms, boots), one house template with many
variations, and shared panels and buttons. Edit the generator, not the files: run
`python3 tools/art/build.py` from the repository root and commit the result. `tools/art/preview.py`
renders sheets and whole-screen composites to PNG for looking at the work (keep those out of git).

## Conventions

- One file per sprite, named by the sprite's name (spaces kept: `icon gold new.svg`, `kinh lup.svg`),
  in a subfolder by kind: `characters/`, `room/`, `city/`, `pets/`, `ui/`, `fx/`, `title/`, `minigame/`.
  Names are unique across folders, so a sprite is found by its name alone.
- Only plain paths, shapes, strokes, linear and radial gradients and opacity; gradients are
  defined before use; no text, filters, masks, clip paths, CSS or external references.
- 100 sprite px = 1 world unit: a file's `width`/`height` divided by 100 is its size in the world.
  The pivot is the centre. Interface sprites are drawn in canvas pixels of the 1080 x 1920
  reference (their `viewBox`), and their `width`/`height` are the canvas size / 1.8, so the same
  rule holds (1080 canvas px = 6 world units).
- Characters and pets face LEFT, toward the king; their feet touch the bottom edge (a soft shadow
  sits on it). The game mirrors a character when it leaves. The king faces right.
- Night: houses, special buildings, the lamp and the throne room have a `_night` file drawn from
  the same code (night colours, windows and torches lit). Everything else is drawn in daylight
  colours for the game's night tint (107, 177, 224). Colours that keep their own light (windows,
  flames, the orb, stars) are not tinted in the night files.

## The screen

The camera shows x -3..3 and y -5.333..5.333 (taller phones show more above and below: the sky
reaches y 6.63 and the floor y -6.65).

- Sky: `sky_night` at the back and `sky_day` over it: `sky_day` is the day layer
  (`morningBackground`) that fades in by day and out by night. `day_light` (soft sun beams) is the
  object shown by day only; it lies over the city and under the throne room.
- City, back to front: clouds, `mountains`, `sea` with the boats, `land_far`, `land_city` (the
  hill with the road and a stream), then houses, special buildings and map objects ordered by
  height, and the castle in the middle. Give the land sprites, clouds, boats and mountains to the
  city as map objects (no night file: the game tints them) with a `baseSortingIndex` that keeps
  them behind (see the order column: order = baseSortingIndex - trunc(y * 100) - 100).
- Castle: the four layers share one frame, 2.6 x 2.14 units, all placed at (0, 0.63); layer 1
  is the foundation and gate (y -0.44..0.07), layer 2 the keep's walls (0.0..0.8), layer 3 the
  battlements band (0.8..1.0), layer 4 the towers (1.0..1.7). `castle_mask` is a plain 3 x 4 unit
  rectangle: put it on a child of each mask object at local (0, -2), so the rectangle's TOP edge
  is at the mask's height and the layer shows below that edge (mask at -0.44 hides a layer; at
  0.07 / 0.8 / 1.0 / 1.7 shows it whole). Tint the castle for the night (no night file).
- Throne room, in front of the city: `throne_room_back` (floor, carpet, balustrade whose top is
  at y -0.3; the city shows above it) and `throne_room_front` (pillars, arch, drapes, banners,
  torches), each with a `_night` file. Put `throne_room_front` in the foreground list (it fades
  when the whole city is shown); the back stays.
- `king_throne` at (-1.6, -1.35), 1.9 x 2.5, feet at y -2.6. `treasure_chest` at (-2.35, -2.25).
  The coins (`coin`, 0.28 across) rest on the heap positions listed below, lowest first.
- Visitors: the character's feet at y -2.55, so its centre y = -2.55 + height / 2 (the table
  gives each height); x 2.0 when asking, 6.0 off screen. The dragons are 2.4 x 2.85.
- The holy light: `holy_light_1` and `holy_light_2` (3 x 3, rays of soft gold) as the first two
  children of the `holyLight` object under the character, at local (0, 0.2) for the old angel
  (whose centre is at y -1.2).
- The pet walks on the floor with its feet at y -2.6 (centre = -2.6 + height / 2), x -1.5..0.64.
- The dialog box sits on the bottom of the canvas: its top edge is at canvas y 1470 (world
  -2.83), below the visitors' feet, the chest, the coins and the pet.

## Suggested interface layout (canvas px, origin top left, 1080 x 1920)

| what | sprite | centre | size |
|---|---|---|---|
| banner advertisement space | - | top 150 px kept clear | |
| stat bar | `ui_stat_bar` | (540, 230) | 1060 x 140 |
| stat icons (gold, people, happy) | `icon_gold`, `icon_people`, `icon_happy` | (95, 222), (440, 222), (785, 222) | 110 x 110 |
| stat counters | labels over the bar's three slots | (220, 222), (565, 222), (910, 222) | 250 x 72 |
| day number and day bar (`imgDay`) | `ui_day_badge`, `ui_bar_back` + `ui_bar_fill` | badge (110, 400); bar (400, 400) | 170 x 170; 420 x 44 |
| city rank and progress | `ui_banner`, `ui_bar_back` + `ui_bar_fill` | (540, 520) | 700 x 132; bar 420 x 40 |
| round buttons | `ui_icon_settings`, `ui_icon_shop`, `ui_icon_challenge`, `ui_icon_minigame` | (990, 400), (990, 560), (990, 720), (990, 880) | 140 x 140 |
| reward bar | `ui_bar_back` + `ui_bar_fill_reward`, `icon_gift` at its right end | (500, 1390) | 500 x 48 |
| dialog box | `ui_dialog_panel` | (540, 1685) | 1040 x 430 |
| name plate | `ui_name_plate` | (300, 1478) | 440 x 92 |
| question text | label | x 80..1000, y 1540..1730 | |
| Yes / No | `ui_button_yes`, `ui_button_no` | (300, 1810), (780, 1810) | 320 x 124 |
| Yes only | `ui_button_yes` | (540, 1810) | 320 x 124 |
| popups | `ui_popup_panel` (title ribbon on top) or `ui_panel_small` | (540, 960) | 920 x 1200; 820 x 520 |
| popup title | `ui_banner` | top edge of the panel | 900 x 170 |
| close | `ui_button_close` | the panel's top right corner | 110 x 110 |
| other buttons | `ui_button` (neutral), `ui_button_next` (arrow) | | 320 x 124; 140 x 140 |
| screen dim behind popups | `ui_dim` stretched | full screen | |
| settings switches | `ui_switch_back` + `ui_switch_handle`, `ui_icon_music`, `ui_icon_sound` | handle on at (+54, 0), off at (-54, 0) from the track's centre | 200 x 92; 92 x 92 |
| language flag | `flag_vi`, `flag_en` | | 150 x 100 |
| shop rows | `ui_shop_row` (item picture in its left circle), `ui_in_use` | | 860 x 190 |
| watch-ad offer picture (`imgDemo`) | `icon gold new`, `icon people new`, `icon heart new`, `icon diamond new`, pets | | 320 x 320 |
| loading spinner (turn it) | `ui_loading` | | 160 x 160 |
| speech: crowd (`imgBackground`) | `crowd_happy`, `crowd_sad`, `crowd_question` | (540, 660) | 1000 x 640 |
| speech: king (`imgKing`) | `king_thinking`, `king_talking` | (540, 1180) | 360 x 432 |
| speech: sentence (`txtThinking`) | `ui_thought_bubble` | (540, 1480) | 760 x 230 |
| speech: word (`flyingText` template) | `ui_word_bubble` | | 320 x 120 (2 world units apart) |
| title | `title_backdrop` (a world sprite, full screen) and `title_logo` | logo (540, 520) | 6.2 x 11; 940 x 440 |

The game title is lettered in `title_logo` as paths. The happy-ending caption is text only.

## Font

`resources/fonts/Main.ttf` and `resources/fonts/MainBold.ttf` are Andika (Regular and Bold) by
SIL International, from Debian's `fonts-sil-andika`, under the SIL Open Font License 1.1
(`resources/fonts/LICENSE-Andika.txt`). Andika is a friendly, very readable sans with complete
Vietnamese: every vowel with its stacked tone marks and đ/Đ (checked against all 134 letters).

## Sounds

`resources/sounds/`: `music.ogg` (a gentle modal tune on plucked strings, flute and drone, a
seamless loop), `click.wav`, `typing.wav` (a soft loop of key taps, about 1 s), `coin.wav` (a
jingling loop, about 1 s). Made by `tools/sound/make_sounds.py` with sox; the same script makes
the same files every time.
"""


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def size(s):
    return "%s x %s" % (fmt(s.w / 100), fmt(s.h / 100))


SCENE_ORDER_NOTE = "order"


def positions():
    """name -> list of (x, y, order or None)."""
    pos = {}
    for n, (x, y, o) in L.SKY.items():
        pos.setdefault(n, []).append((x, y, o))
    for n, (x, y, o) in L.CASTLE.items():
        pos.setdefault(n, []).append((x, y, o))
    for n, (x, y, o) in L.ROOM.items():
        pos.setdefault(n, []).append((x, y, o))
        if n.startswith("throne_room"):
            pos.setdefault(n + "_night", []).append((x, y, o))
    for n, (x, y) in L.SPECIAL.items():
        pos.setdefault(n, []).append((x, y, None))
    for i, (x, y) in enumerate(L.HOUSES):
        pos.setdefault("house_%02d" % (i + 1), []).append((x, y, None))
    for n, spots in L.MAP.items():
        for x, y in spots:
            pos.setdefault(n, []).append((x, y, None))
            if n == "lamp":
                pos.setdefault("lamp_night", []).append((x, y, None))
    return pos


RAISED_BY = {"TraiLinh": "XayTraiLinh", "LauDaiMoi": "XayLauDaiMoi", "QuanRuou": "XayQuanRuou",
             "HocVienPhuThuy": "XayHocVienPhuThuy", "NhaTho": "XayNhaTho", "CangBien": "XayCangBien",
             "NhaHatKich": "XayNhaHatKich", "TuongDucVuaViDai": "XayTuongDucVuaViDai"}

NOTES = {
    "windmill_blades": "turn it (Rotate) on the windmill's hub, 0.2 above the windmill's centre",
    "cloud_1": "drifts; give it a night tint", "cloud_2": "drifts", "cloud_3": "drifts",
    "boat_1": "bobs on the sea", "boat_2": "bobs on the sea",
    "day_light": "shown by day only",
    "castle_mask": "plain rectangle; top edge at the mask's height",
    "coin": "the treasure pile; 40 resting places below",
    "throne_room_front": "foreground: fades when the city is shown whole",
    "title_backdrop": "a world sprite at (0, 0) filling the screen behind the logo and the title buttons",
    "title_logo": "the name lettered as paths under a crown",
    "king_thinking": "the speech: behind the balcony rail, hand on chin, thought bubbles",
    "king_talking": "the speech: arm raised, mouth open",
    "crowd_happy": "cheering, confetti and hearts", "crowd_sad": "frowns, tears, rain clouds",
    "crowd_question": "puzzled faces, question marks",
    "kinh lup": "the magnifier (shop item)", "PetDragon": "a little dark dragon",
    "AcQuy3": "a little devil with a trident",
    "ui_bar_fill": "day bar fill (fill amount, left to right)", "ui_bar_fill_reward": "reward bar fill",
    "ui_in_use": "shop: the pet in use", "ui_thought_bubble": "speech: the sentence being built",
    "ui_word_bubble": "speech: background of one flying word",
}


def guide(sprites):
    pos = positions()
    lines = [HEAD, "## Every sprite\n",
             "Size in world units (width x height). Position: the intended world centre; order: the suggested",
             "drawing order (\"height\" = the city's own rule from the centre's y; for map objects the",
             "order shown is what a baseSortingIndex of 0 gives).\n"]
    folder_titles = {"characters": "Characters (facing left, feet on the bottom edge)", "room": "Throne room",
                     "city": "City", "pets": "Pets and the magnifier (facing left)", "ui": "Interface", "fx": "Effects",
                     "title": "Title", "minigame": "Speech mini-game"}
    current = None
    for folder, s in sprites:
        if folder != current:
            current = folder
            lines.append("\n### %s\n" % folder_titles[folder])
            if folder == "ui":
                lines.append("| sprite | size (world) | canvas px | note |\n|---|---|---|---|")
            elif folder == "characters":
                lines.append("| sprite | size | centre when asking | note |\n|---|---|---|---|")
            else:
                lines.append("| sprite | size | position (x, y) : order | note |\n|---|---|---|---|")
        note = NOTES.get(s.name, "")
        base = s.name[:-6] if s.name.endswith("_night") else s.name
        if base in RAISED_BY:
            note = "raised by Yes to %s" % RAISED_BY[base]
        if s.name.endswith("_night"):
            note = "night look of %s" % base
        if folder == "ui":
            lines.append("| `%s` | %s | %d x %d | %s |" % (s.name, size(s), round(s.view[0]), round(s.view[1]), note))
        elif folder == "characters":
            y = L.NPC_FEET_Y + s.h / 200
            lines.append("| `%s` | %s | (%s, %s) | %s |" % (s.name, size(s), fmt(L.NPC_X), fmt(y), note or who(s.name)))
        else:
            spots = pos.get(s.name, [])
            where = "; ".join("(%s, %s) : %s" % (fmt(x), fmt(y), o if o is not None else "height %d" % L.order_from_height(y))
                              for x, y, o in spots)
            if folder == "pets":
                where = "feet at y %s, x -1.5..0.64" % fmt(L.PET_FEET_Y)
            lines.append("| `%s` | %s | %s | %s |" % (s.name, size(s), where, note))
    lines.append("\n### Coin heap (resting places, lowest first)\n")
    lines.append(", ".join("(%s, %s)" % (fmt(x), fmt(y)) for x, y in L.coin_pile()))
    lines.append("")
    return "\n".join(lines) + "\n"


def who(code):
    """The character's one-line description, from its drawing function."""
    import cast
    doc = getattr(cast, code).__doc__ or ""
    return " ".join(doc.split())


def layout_data():
    pos = positions()
    return {
        "units": "world units; x -3..3, y -5.333..5.333; positions are sprite centres",
        "sprites": {n: [{"x": x, "y": y, "order": o if o is not None else L.order_from_height(y)} for x, y, o in spots]
                    for n, spots in pos.items()},
        "visitor": {"x": L.NPC_X, "feetY": L.NPC_FEET_Y, "offscreenX": 6.0},
        "petFeetY": L.PET_FEET_Y,
        "coins": [{"x": x, "y": y} for x, y in L.coin_pile()],
        "castleMask": {"size": [3, 4], "childOffset": [0, -2]},
    }
