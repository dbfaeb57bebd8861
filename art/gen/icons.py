"""The UI glyphs (qml/app/Layout/Components/Style/images/icons/): flat one-colour shapes on a
24 grid, white or black as their names say, so the controls can recolour them."""

from svg import circle, el, g, path, poly, rect

ICONS = "qml/app/Layout/Components/Style/images/icons/"


def P(d, c, sw=None):
    if sw:
        return el("path", d=d, fill="none", stroke=c, stroke_width=sw, stroke_linecap="round",
                  stroke_linejoin="round")
    return el("path", d=d, fill=c)


def arrow(c, rot=0):
    return g(P("M12,3 L20,11 H15 V21 H9 V11 H4 Z", c), transform="rotate(%d 12 12)" % rot if rot else None)


def glyphs(c):
    play = P("M7,4 L20,12 L7,20 Z", c)
    return {
        "check": P("M4,12.5 L9.5,18 L20,6.5", c, 3),
        "play": play,
        "play_large": P("M6,3 L21,12 L6,21 Z", c),
        "pause_large": rect(7, 7, 10, 10, c, rx=2, sw=0),
        "play_after_collision": g(P("M3,5 L11,12 L3,19 Z", c), P("M15,6 L21,18 M21,6 L15,18", c, 2.4)),
        "play_after_touch_board": g(P("M3,5 L10,10 L3,15 Z", c),
                                    P("M14,21 V11 a1.6,1.6 0 0 1 3.2,0 V15 l3,0.6 a1.6,1.6 0 0 1 1.3,1.8 L21,21 Z", c)),
        "play_after_msg": g(P("M3,5 L10,10 L3,15 Z", c), P("M11,12 H22 V21 H11 Z M11,12 L16.5,16.5 L22,12", c, 1.8)),
        "block_visible": g(P("M1.5,12 Q12,2 22.5,12 Q12,22 1.5,12 Z", c, 2), circle(12, 12, 3.5, c, sw=0)),
        "block_invisible": g(P("M1.5,12 Q12,2 22.5,12 Q12,22 1.5,12 Z", c, 2), P("M4,20 L20,4", c, 2.4)),
        "play_toolbar": P("M8,5 L19,12 L8,19 Z", c),
        "close": P("M5,5 L19,19 M19,5 L5,19", c, 3),
        "loops": P("M5,12 a7,7 0 1 1 3,5.7 M5,19 V13 H11", c, 2.6),
        "actions": P("M13,2 L5,13 H11 L9,22 L19,10 H13 Z", c),
        "help": g(P("M8.5,9 a3.5,3.5 0 1 1 5,3.2 Q12,13 12,15", c, 2.6), circle(12, 19.5, 1.7, c, sw=0)),
        "preview": g(rect(2.5, 5, 19, 14, "none", rx=2, stroke=c, sw=2), P("M10,9 L15,12 L10,15 Z", c)),
        "remove_block": g(circle(12, 12, 9.5, "none", stroke=c, sw=2.2), P("M7.5,12 H16.5", c, 2.8)),
        "lock": g(P("M7.5,11 V8 a4.5,4.5 0 0 1 9,0 V11", c, 2.4), rect(5, 11, 14, 10, c, rx=2, sw=0)),
        "ruler": g(P("M3,17 L17,3 L21,7 L7,21 Z", c, 2),
                   P("M7,13 l2,2 M10,10 l2,2 M13,7 l2,2", c, 1.8)),
        "in_loop": g(P("M4,4 V20 H20", c, 2.4), rect(9, 8, 9, 8, c, rx=1.5, sw=0)),
        "after_loop": g(P("M4,3 V10 H12", c, 2.4), rect(4, 14, 16, 7, c, rx=1.5, sw=0)),
        "fast": g(P("M3,5 L12,12 L3,19 Z", c), P("M12,5 L21,12 L12,19 Z", c)),
        "normal": P("M6,5 L18,12 L6,19 Z", c),
        "arrow_down": P("M5,9 L12,16 L19,9", c, 3),
        "press": g(P("M9,21 V9 a2,2 0 0 1 4,0 V13 l4.5,1 a2,2 0 0 1 1.6,2.3 L18,21 Z", c),
                   P("M6,7 a5.5,5.5 0 0 1 10,0", c, 1.8)),
        "condition": g(P("M12,2 L22,12 L12,22 L2,12 Z", c, 2.2), P("M10,9 a2,2 0 1 1 2.8,1.9 Q12,11.5 12,13", c, 1.8),
                       circle(12, 16, 1.2, c, sw=0)),
        "condition_ifelse": g(P("M12,3 V9 M12,9 L5,15 V21 M12,9 L19,15 V21", c, 2.4), circle(12, 4, 2.4, c, sw=0)),
        "rotate_left": P("M19,16 a8,8 0 1 0 -3,5 M4,5 V11 H10", c, 2.4),
        "rotate_right": P("M5,16 a8,8 0 1 1 3,5 M20,5 V11 H14", c, 2.4),
        "push": g(rect(12, 6, 10, 12, c, rx=1.5, sw=0), P("M2,12 H9 M6,8.5 L9.5,12 L6,15.5", c, 2.2)),
        "take": g(P("M5,10 H19 L17,21 H7 Z", c), P("M12,2 V8 M9,5 L12,8 L15,5", c, 2.2)),
        "use": g(P("M3,21 L13,11", c, 3), P("M11,6 Q17,2 22,8 L18,9 Q15,6 13,9 Z", c)),
        "wait": g(circle(12, 12, 9, "none", stroke=c, sw=2.4), P("M12,7 V12 L15.5,14", c, 2.2)),
        "drop": g(P("M5,3 H19 L17,13 H7 Z", c), P("M12,15 V22 M9,19 L12,22 L15,19", c, 2.2)),
        "send_stuff": g(rect(2, 9, 9, 9, c, rx=1.5, sw=0), P("M13,13.5 H22 M18.5,10 L22,13.5 L18.5,17", c, 2.2)),
        "transfer_energy": g(P("M9,2 L3,12 H8 L6,22 L13,10 H8 Z", c), P("M14,12 H22 M18.5,8.5 L22,12 L18.5,15.5", c, 2.2)),
        "send": g(rect(2, 6, 20, 13, "none", rx=1.5, stroke=c, sw=2.2), P("M3,7 L12,13.5 L21,7", c, 2.2)),
        "speak": g(P("M3,4 H21 V16 H11 L6,21 V16 H3 Z", c), ),
        "loop_count": g(P("M5,12 a7,7 0 1 1 3,5.7 M5,19 V13 H11", c, 2.6), circle(12, 12, 2.6, c, sw=0)),
        "loop_condition": g(P("M5,12 a7,7 0 1 1 3,5.7 M5,19 V13 H11", c, 2.6),
                            P("M12,8.5 L15.5,12 L12,15.5 L8.5,12 Z", c)),
        "press_on_field": g(rect(2, 14, 20, 8, "none", rx=1.5, stroke=c, sw=2),
                            P("M10,17 V5 a1.8,1.8 0 0 1 3.6,0 V9 l3.4,0.8", c, 2)),
        "collision": g(P("M12,2 L14,8 L20,5 L17,11 L23,13 L17,15 L19,21 L13,18 L11,23 L9,17 L3,19 L6,13 L1,10 L7,9 L5,3 L10,7 Z", c)),
        "inventory": g(P("M4,9 H20 V21 H4 Z", c), P("M8,9 V6 a4,3 0 0 1 8,0 V9", c, 2.2)),
        "category_condition": g(P("M12,2 L22,12 L12,22 L2,12 Z", c)),
        "category_function": g(P("M15,3 Q11,3 11,7 V17 Q11,21 7,21 M7,11 H15", c, 2.6)),
        "category_variable": g(P("M5,6 L17,20 M17,6 L5,20", c, 2.8), P("M19,3 H22", c, 2)),
        "dir_under": g(circle(12, 12, 4, c, sw=0), circle(12, 12, 9, "none", stroke=c, sw=2.2)),
    }


TABLE = [
    # file, glyph, colour
    ("check_white.svg", "check", "w"), ("play_white.svg", "play", "w"),
    ("play_large_white.svg", "play_large", "w"), ("play_large_black.svg", "play_large", "b"),
    ("play_after_collision.svg", "play_after_collision", "w"),
    ("play_after_touch_board.svg", "play_after_touch_board", "w"),
    ("play_after_msg.svg", "play_after_msg", "w"),
    ("pause_large_white.svg", "pause_large", "w"), ("pause_large_black.svg", "pause_large", "b"),
    ("block_visible.svg", "block_visible", "w"), ("block_invisible.svg", "block_invisible", "w"),
    ("play_icon_toolbar.svg", "play_toolbar", "w"),
    ("button_close_white.svg", "close", "w"), ("button_loops_white.svg", "loops", "w"),
    ("button_actions_white.svg", "actions", "w"), ("button_help_white.svg", "help", "w"),
    ("preview_white.svg", "preview", "w"), ("button_remove_block_white.svg", "remove_block", "w"),
    ("lock-icon.svg", "lock", "w"), ("button_ruller_white.svg", "ruler", "w"),
    ("in_loop.svg", "in_loop", "w"), ("after_loop.svg", "after_loop", "w"),
    ("fast_speed.svg", "fast", "w"), ("normal_speed.svg", "normal", "w"), ("icon-arrow.svg", "arrow_down", "w"),
    ("action_press_black.svg", "press", "b"), ("action_condition_black.svg", "condition", "b"),
    ("action_condition_ifelse_black.svg", "condition_ifelse", "b"),
    ("action_rotate_left_black.svg", "rotate_left", "b"), ("action_rotate_right_black.svg", "rotate_right", "b"),
    ("action_push_black.svg", "push", "b"), ("action_take_black.svg", "take", "b"),
    ("action_use_black.svg", "use", "b"), ("action_wait_black.svg", "wait", "b"),
    ("action_drop_black.svg", "drop", "b"), ("action_send_stuff_black.svg", "send_stuff", "b"),
    ("action_transfer_energy_black.svg", "transfer_energy", "b"), ("action_send_black.svg", "send", "b"),
    ("action_speak_black.svg", "speak", "b"), ("action_loop_count_black.svg", "loop_count", "b"),
    ("action_loop_condition_black.svg", "loop_condition", "b"),
    ("action_press_on_field_black.svg", "press_on_field", "b"), ("action_collision_black.svg", "collision", "b"),
    ("invertory_white.svg", "inventory", "w"), ("category_condition_white.svg", "category_condition", "w"),
    ("category_function_white.svg", "category_function", "w"),
    ("category_variable_white.svg", "category_variable", "w"),
    ("direction_under_white.svg", "dir_under", "w"),
]


def make(reg):
    cols = {"w": "#FFFFFF", "b": "#000000"}
    gl = {k: glyphs(v) for k, v in cols.items()}
    for name, glyph, col in TABLE:
        reg.add(ICONS + name, 24, 24, gl[col][glyph], keep_svg=True)
    for d, rot in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        reg.add(ICONS + "action_move_%s_black.svg" % d, 24, 24, arrow("#000000", rot), keep_svg=True)
        reg.add(ICONS + "direction_%s_white.svg" % d, 24, 24, arrow("#FFFFFF", rot), keep_svg=True)
