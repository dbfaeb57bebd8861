"""One palette and one outline for every picture of the castle set."""

# Outline: a warm dark brown, never pure black, so shapes read soft but clear.
INK = "#3B2A20"
# Outline widths in the 128-unit cell grid (about 1 px at the 28 px smallest cell).
LINE = 4.0
LINE_THIN = 2.5

# Stone and wood of the castle.
STONE_LIGHT = "#E6D5B8"
STONE = "#D6C19F"
STONE_DARK = "#B89F7C"
MORTAR = "#A58E6C"
WALL_LIGHT = "#9A96A3"
WALL = "#7E7A88"
WALL_DARK = "#5F5B6A"
WOOD_LIGHT = "#E0A163"
WOOD = "#B97A3E"
WOOD_DARK = "#8A5428"
IRON = "#6E7480"
IRON_LIGHT = "#A9B0BC"

# Water.
WATER_DEEP = "#2D7FC1"
WATER = "#3FA2DC"
WATER_LIGHT = "#8FD6F2"
FOAM = "#E8F8FF"

# Accents.
GOLD = "#F7C544"
GOLD_DARK = "#C98E1D"
GOLD_LIGHT = "#FFE68A"
RED = "#E0483C"
RED_DARK = "#A82C25"
BLUE = "#3F7FE0"
BLUE_DARK = "#2955A8"
GREEN = "#4DB85C"
GREEN_DARK = "#2E8640"
LEAF = "#7ACB4A"
PURPLE = "#8A5CD6"
BROWN = "#9A6A3A"
PINK = "#F08FB0"
WHITE = "#FFFFFF"
CREAM = "#FFF3DC"
FIRE = "#FF8A2A"
FIRE_LIGHT = "#FFD447"
SHADOW = "#3B2A20"      # drawn at low opacity under things that stand on a field
GLOW = "#FFF2A8"

# The three heroes: each its own hue and silhouette, all saturated against the pale floor.
HEROES = {
    "main": {"body": "#F58A1F", "body_dark": "#C9630B", "belly": "#FFE2B0",
             "hat": "#2F6FE0", "hat_dark": "#1F4DA8", "trim": "#E0483C"},
    "b1":   {"body": "#3FBF8A", "body_dark": "#248A60", "belly": "#D9F7E6",
             "hat": "#7B4FD0", "hat_dark": "#55339A", "trim": "#FFD447"},
    "b2":   {"body": "#E8558F", "body_dark": "#B3346A", "belly": "#FFE0EC",
             "hat": "#F7C544", "hat_dark": "#C98E1D", "trim": "#3FA2DC"},
}

# Block category colours of the UI (the style table's), reused in help pictures.
BLOCK_MOVE = "#4EB9C8"
BLOCK_ACTION = "#C6C84E"
BLOCK_LOOP = "#4EC862"
BLOCK_CONDITION = "#C86B4E"
BLOCK_VARIABLE = "#537ADA"
BLOCK_FUNCTION = "#B54C7E"
UI_DARK = "#15171C"
UI_PANEL = "#2F3D5A"
UI_BUTTON = "#506388"
UI_MODE = "#5A2F44"
