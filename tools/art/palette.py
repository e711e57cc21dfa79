"""Shared colours and colour arithmetic, so every sprite is drawn from one box of paints."""

OUTLINE = "#3b2820"      # the one dark line colour of the whole game
LINE = 2.2               # outline width in sprite pixels (100 px = 1 world unit)

NIGHT = (107, 177, 224)  # the game tints night sprites by this colour


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    """Blend colour a toward b by t (0..1)."""
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def shade(c, t=0.22):
    """Shadow side of a colour: darker and a little toward violet, like storybook shading."""
    return mix(c, "#3a2048", t)


def light(c, t=0.25):
    return mix(c, "#fff6df", t)


def night(c):
    """The same paint seen by night, matching the game's own tint of day sprites."""
    r = rgb(c)
    return hexc([r[i] * NIGHT[i] / 255 for i in range(3)])


# Skin tones
SKIN = "#f5cfa8"
SKIN_TAN = "#dca47a"
SKIN_BROWN = "#a8704a"
SKIN_OLD = "#eec3a0"
SKIN_PALE = "#f7e2d2"
SKIN_BLUE = "#d7e9f6"

# Hair
HAIR_BLACK = "#3a3038"
HAIR_BROWN = "#7a4a2c"
HAIR_CHESTNUT = "#a0522d"
HAIR_BLOND = "#f0c75e"
HAIR_GREY = "#cfcfd6"
HAIR_WHITE = "#f4f1ea"
HAIR_RED = "#c8552e"

# Cloth and materials
RED = "#c8423a"
CRIMSON = "#9e2a35"
BLUE = "#3f6fb5"
NAVY = "#2d3f73"
SKY = "#7fb6e3"
PURPLE = "#7a4fa8"
VIOLET = "#5a3a8c"
GREEN = "#4f9a4f"
FOREST = "#33704a"
OLIVE = "#8a8a3c"
GOLD = "#f0b73a"
GOLD_DARK = "#c98a1e"
BROWN = "#8a5a36"
LEATHER = "#a86b3c"
TAN = "#c9a06a"
CREAM = "#f4e7c9"
WHITE = "#fbf8f0"
GREY = "#9aa0a8"
STEEL = "#b8c3cf"
IRON = "#6f7886"
CHARCOAL = "#4a4650"
BLACK = "#34303c"
PINK = "#ee93ae"
ROSE = "#d9607f"
TEAL = "#2f9c95"
ORANGE = "#e5803a"
YELLOW = "#f7d65a"
ICE = "#bfe6f7"
STONE = "#c9c0b0"
STONE_DARK = "#9c9283"
WOOD = "#9b6a3f"
ROOF_RED = "#c5523f"
ROOF_BLUE = "#4f73a8"
ROOF_BROWN = "#8b5a3c"
ROOF_GREEN = "#5b8a4a"
ROOF_SLATE = "#6b7688"
WINDOW_DAY = "#5d7fa6"
WINDOW_LIT = "#ffd76a"
GRASS = "#8cc269"
GRASS_DARK = "#5f9c4e"
WATER = "#5fa8d8"
