"""Where each scene sprite is meant to stand in the world (centre of the picture, world
units), and its suggested drawing order. The previews and the art guide both read this."""

# name: (x, y, order) -- order None means "from the height", as the city's sprites do
SKY = {
    "sky_night": (0, 2.93, -3000),
    "sky_day": (0, 2.93, -2990),
    "cloud_1": (-1.6, 4.15, -2900),
    "cloud_2": (1.5, 3.75, -2900),
    "cloud_3": (2.7, 4.45, -2900),
    "mountains": (0, 3.3, -2800),
    "sea": (0, 2.2, -2700),
    "boat_1": (1.25, 2.28, -2650),
    "boat_2": (0.55, 2.62, -2650),
    "land_far": (0, 2.5, -2600),
    "land_city": (0, 0.8, -2000),
}

SPECIAL = {
    "LauDaiMoi": (-2.15, 2.3),
    "HocVienPhuThuy": (-1.2, 1.95),
    "NhaTho": (1.5, 1.6),
    "CangBien": (2.3, 1.95),
    "TraiLinh": (-2.3, 1.1),
    "QuanRuou": (-2.25, 0.15),
    "NhaHatKich": (2.3, 0.5),
    "TuongDucVuaViDai": (0.95, 0.05),
}

HOUSES = [
    (-0.55, 2.2), (0.45, 2.3), (-0.05, 2.55), (1.0, 2.45),
    (-2.75, 1.7), (-1.95, 1.55), (2.55, 1.15), (1.7, 0.95),
    (-1.6, 1.05), (-2.8, 0.75), (-1.7, 0.5), (1.55, 0.35),
    (-2.75, -0.05), (-1.6, -0.05), (1.6, -0.15), (2.65, -0.1),
    (-2.1, 2.55) if False else (-1.75, 2.45), (2.65, 0.6), (-0.95, 1.2), (1.15, 1.15),
    (-1.15, 0.45), (-0.95, -0.1), (1.95, -0.05), (-2.25, 0.6),
]

MAP = {
    "tree_1": [(-2.95, 1.25), (2.95, 0.25), (1.2, 2.0), (-1.35, 0.15)],
    "tree_2": [(-2.55, 2.15), (-0.95, 2.5), (0.95, 2.05), (2.95, 1.0)],
    "tree_3": [(-1.35, 1.55), (1.3, 0.7), (2.1, 1.45), (-2.45, 1.5)],
    "tree_4": [(-0.35, 1.75), (0.2, 2.0)],
    "bush": [(-2.05, -0.35), (1.0, -0.45), (2.4, -0.45), (-1.2, 0.75)],
    "windmill": [(-2.75, 2.6)],
    "windmill_blades": [(-2.75, 2.8)],
    "well": [(2.05, 0.15)],
    "field_1": [(-0.35, 2.75)],
    "field_2": [(2.7, 1.55)],
    "bridge": [(-2.55, 0.95)],
    "fence": [(-0.35, 2.55), (2.55, 1.35)],
    "lamp": [(-1.05, -0.35), (1.1, -0.35)],
    "rocks": [(-2.9, 2.0), (0.6, -0.5)],
    "flowers": [(-1.4, -0.4), (1.5, -0.5), (-0.6, 0.2)],
}

CASTLE = {"castle_layer_%d" % n: (0, 0.63, -170 + n) for n in range(1, 5)}

ROOM = {
    "day_light": (0, 2.5, 500),
    "throne_room_back": (0, -3.5, 1000),
    "throne_room_front": (0, 0, 1010),
    "holy_light_1": (2.0, -1.3, 1290),
    "holy_light_2": (2.0, -1.3, 1291),
    "king_throne": (-1.6, -1.35, 1100),
    "treasure_chest": (-2.35, -2.25, 1150),
}

NPC_X, NPC_FEET_Y = 2.0, -2.55
PET_FEET_Y = -2.6
COIN_COUNT = 40


def coin_pile():
    """Resting places of the coins, lowest first: a heap beside the chest."""
    spots = []
    rows = [10, 9, 8, 7, 6]
    for r, n in enumerate(rows):
        y = -2.6 + r * 0.085
        width = 0.165 * (n - 1)
        for i in range(n):
            x = -2.15 - width / 2 + i * 0.165 + (0.04 if r % 2 else 0)
            spots.append((round(x, 3), round(y + (0.012 if i % 2 else 0), 3)))
    return spots


def order_from_height(y, base=0):
    """The city's own rule: lower things are drawn in front."""
    return base - int(y * 100) - 100
