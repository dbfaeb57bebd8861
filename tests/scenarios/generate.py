#!/usr/bin/env python3
"""Writes the scenario files: small levels in the older form of the level format (five keys,
older field types and keys, older blocks such as "Variable", "ContainerBlock" and the move
"go-straight"), one folder per subject. Each scenario's expected dialog is in manifest.json,
which is reviewed by hand; run this again after changing a scenario."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def cell(kind='EMPTY', **keys):
    r = {'type': kind, 'image': 'image-1a.png', 'foreground': '', 'item': '', 'objectName': '', 'orientation': 0}
    r.update(keys)
    return r


def gather(item, must=False, count=1):
    r = cell('GATHER', item=item, data_item_count=count, foreground='collect/action-collect-object-1.png')
    if must:
        r['item_type'] = 'MUST_BE_COLLECTED'
    return r


CELLS = {
    'coin': lambda: gather('PLANT', must=True),
    'knife': lambda: gather('KNIFE'),
    'pick': lambda: gather('PICK'),
    'wood': lambda: gather('WOOD'),
    'rod': lambda: gather('ROD'),
    'key': lambda: gather('KEY_GOLD'),
    'note': lambda: gather('NOTE_1'),
    'elixir': lambda: gather('ELIXIR_GREEN'),
    'lianas': lambda: cell('OBSTACLE', data_key='KNIFE', foreground='traps/lianas.png'),
    'rock': lambda: cell('OBSTACLE', data_key='PICK', foreground='traps/action-use-object-4a.png'),
    'water': lambda: cell('DEATH', data_death_type='WATER', data_key='WOOD', image='water11111111.png'),
    'box': lambda: cell('PUSH', item='BOX_WOOD', foreground='action-push-object-1.png'),
    'chest': lambda: cell('CONTAINER', item='CHEST_GOLD', data_key='KEY_GOLD', data_item='PLANT', data_item_count=3,
                          data_item_type='MUST_BE_COLLECTED', data_item_icon='collect/coin.png',
                          foreground='action-use-object-6.png'),
    'figure': lambda: cell('NPC_1', item='NOTE_1', data_key='NOTE_1', data_direction=1, data_note='NOTE_1',
                           foreground='action-use-object-10-right.png'),
    'hp+': lambda: cell('HP_ADD', data_hp=10),
    'hp-': lambda: cell('HP_SUB', data_hp=10),
    'hp--': lambda: cell('HP_SUB', data_hp=30),
    'energy+': lambda: cell('ENERGY_ADD', data_energy=50),
    'energy-': lambda: cell('ENERGY_SUB', data_energy=10),
    'snakes': lambda: cell('SNAKES', data_effect='INVISIBILITY'),
    'trap': lambda: cell('TRAP', data_toggle_state=True, foreground='traps/trap-on-horizontal-red.png',
                         data_open_image='traps/trap-on-horizontal-red.png',
                         data_close_image='traps/trap-off-horizontal-red.png'),
    'bomb': lambda: cell('BOMB', foreground='bomb.png'),
    'end': lambda: cell('END'),
}


class Board:
    def __init__(self, columns, rows):
        self.columns, self.rows = columns, rows
        self.fields = [cell() for _ in range(columns * rows)]

    def put(self, row, column, record):
        self.fields[row * self.columns + column] = record
        return row * self.columns + column

    def start(self, row, column, hero='main'):
        return self.put(row, column, cell('START', data_character=hero))

    def strip(self, row, column, kinds):
        """Lays cells of the named kinds to the right of (row, column), one per kind ('.' floor)."""
        for k, kind in enumerate(kinds):
            if kind != '.':
                self.put(row, column + 1 + k, CELLS[kind]())

    def json(self):
        return {'columns': self.columns, 'rows': self.rows, 'fields': self.fields}


class Program:
    """The starting program in the older form: a function block, tasks, "Variable" blocks,
    counted loops, and conditions whose branches are "ContainerBlock"s."""

    def __init__(self):
        self.blocks = []
        self.next = 1

    def _id(self):
        i = self.next
        self.next += 1
        return i

    def build(self, steps, parent):
        ids = []
        for step in steps:
            kind = step[0]
            i = self._id()
            if kind == 'task':
                data = step[2] if len(step) > 2 else None
                self.blocks.append({'id': i, 'parentId': parent, 'type': 'Task',
                                    'action': {'type': 'CREATE_TASK', 'data': {'name': step[1], 'data': data}}})
            elif kind == 'var':
                self.blocks.append({'id': i, 'parentId': parent, 'type': 'Variable', 'name': step[1], 'value': step[2]})
            elif kind == 'repeat':
                block = {'id': i, 'parentId': parent, 'type': 'RepeatLoopBlock', 'repeats': step[1]}
                self.blocks.append(block)
                block['queue'] = self.build(step[2], i)
            elif kind == 'if':
                block = {'id': i, 'parentId': parent, 'type': 'Condition', 'condition': step[1]}
                self.blocks.append(block)
                block['ifId'] = self.container(step[2], i)
                block['elseId'] = self.container(step[3], i) if len(step) > 3 else None
            ids.append(i)
        return ids

    def container(self, steps, parent):
        i = self._id()
        block = {'id': i, 'parentId': parent, 'type': 'ContainerBlock'}
        self.blocks.append(block)
        block['queue'] = self.build(steps, i)
        return i

    def document(self, steps):
        main = {'id': 0, 'type': 'FunctionBlock', 'subname': 'Main', 'readFromContext': []}
        self.blocks.append(main)
        main['queue'] = self.build(steps, 0)
        return {'blocks': sorted(self.blocks, key=lambda b: b['id']),
                'eventsLoop': [{'id': 0, 'events': [0], 'type': 'RUN_main'}],
                'parallel': {'eventsLoops': [0]}}


GROUPS = {'task': 'action', 'go-straight': 'movement', 'turn-left': 'movement', 'turn-right': 'movement'}


def older_lists(steps):
    """The older program list and toolbox, which the replay does not read."""
    code = []
    for k, step in enumerate(steps):
        if step[0] == 'task':
            group = 'movement' if step[1].startswith(('move', 'go', 'turn')) else 'action'
            code.append({'_id': k, 'name': step[1], 'type': group, 'icon': 'blocks/%s.png' % step[1],
                         'containerId': 0, '_data': json.dumps(step[2] if len(step) > 2 else None)})
    return [{'_id': 0, 'name': 'main', 'code': code}], ['go-straight', 'turn-left', 'turn-right', 'move-right']


def scenario(board, steps):
    programs, tools = older_lists(steps)
    return {'board': board.json(), 'engineCode': Program().document(steps), 'programsQueue': programs,
            'functionsQueue': [], 'tools': tools}


def right(item=None):
    d = {'direction': 'RIGHT'}
    if item:
        d['item'] = item
    return d


R = ('task', 'move-right')
G = ('task', 'go-straight')


def walk(n):
    return [R] if n == 1 else [('task', 'move-right'), ('repeat', n - 1, [G])]


SIZES = [(10, 5), (10, 10), (5, 5), (10, 5), (10, 10)]

# Field actions: (name, strip of cells right of the hero, program, expected dialog).
FIELD_ACTIONS = [
    ('collect a coin', ['coin', '.', 'end'], [('task', 'collect', right()), R, R, R], 'winPopup'),
    ('cut the lianas', ['knife', 'lianas', 'end'],
     [('task', 'collect', right()), R, ('task', 'use', right('KNIFE')), R, R], 'winPopup'),
    ('hand the note to the figure', ['note', 'figure', 'end'],
     [('task', 'collect', right()), R, ('task', 'say', right()), R, R], 'winPopup'),
    ('bridge the water', ['wood', 'water', 'end'],
     [('task', 'collect', right()), R, ('task', 'use', right('WOOD')), R, R], 'winPopup'),
    ('open the chest', ['key', 'chest', 'end'],
     [('task', 'collect', right()), R, ('task', 'use', right('KEY_GOLD')), R, R], 'winPopup'),
    ('health and energy fields on the way', ['hp-', 'energy+', 'hp+', 'end'], walk(4), 'winPopup'),
    ('collect without anything to collect', ['.', 'end'], [('task', 'collect', right()), R, R], 'errorPopup'),
]

SUBJECTS = {}


def add(subject, name, board, steps, dialog):
    SUBJECTS.setdefault(subject, []).append((name, scenario(board, steps), dialog))


for k, (name, strip, steps, dialog) in enumerate(FIELD_ACTIONS):
    for v, (columns, rows) in enumerate(SIZES):
        b = Board(columns, rows)
        row = v % rows
        column = v % max(1, columns - len(strip) - 1) if columns > 5 else 0
        b.start(row, column)
        b.strip(row, column, strip)
        add('field-actions', '%s (%dx%d, row %d)' % (name, columns, rows, row), b, steps, dialog)


def platform(positions):
    """A moving platform shuttling over `positions` (board indexes) without a pause: its first
    cell carries the path, the others are its slots. It starts on the second cell of the path."""
    text = ','.join(str(p) for p in positions)
    cells = {positions[0]: cell('MOVE_FIELD', data_positions=text, data_returning=True, data_frequency=0,
                                data_current_position=positions[1])}
    for p in positions[1:]:
        cells[p] = cell('MOVE_FIELD_SLOT', data_current_position=positions[1])
    return cells


# Simple navigation: walking with go-straight and turns, a variable and a condition; and a
# moving platform that carries Plunio down a row, or has just left when Plunio steps on.
for v, (columns, rows) in enumerate(SIZES + [(10, 5)]):
    b = Board(columns, rows)
    b.start(0, 0)
    if v in (3, 4):
        # The platform goes between (row 0, column 2) and the cell below it; the water beside it
        # is what a hero without it would walk into.
        path = [2, columns + 2] if v == 3 else [columns + 2, 2]
        for index, record in platform(path).items():
            b.fields[index] = record
        b.put(0, 3, CELLS['water']())
        b.put(1, 4, CELLS['end']())
        if v == 3:
            # It stands below at the start and comes up as Plunio arrives: on at the second step,
            # carried down at once, then two steps to the finish.
            name, steps, dialog = 'ride the moving platform down to the finish', walk(4), 'winPopup'
        else:
            # It stands above at the start and goes down at the first tick: the second step finds
            # no platform.
            name, steps, dialog = 'step where the moving platform has just left', walk(4), 'errorPopup'
        add('simple-navigation', '%s (%dx%d)' % (name, columns, rows), b, steps, dialog)
        continue
    b.put(rows - 1, columns - 1, CELLS['end']())
    if v == 5:
        # Off the board: one step too far to the right.
        steps = [R, ('repeat', columns - 1, [G])]
        dialog = 'errorPopup'
    elif v % 2:
        steps = [('var', 'n', str(columns - 1)), R, ('repeat', columns - 2, [G]), ('task', 'turn-right'),
                 ('repeat', rows - 1, [G])]
        dialog = 'winPopup'
    else:
        steps = [('task', 'move-down'), ('repeat', rows - 2, [G]),
                 ('if', '1 == 1', [('task', 'turn-left')], [('task', 'turn-right')]),
                 ('repeat', columns - 1, [G])]
        dialog = 'winPopup'
    add('simple-navigation', 'walk to the far corner %d (%dx%d)' % (v, columns, rows), b, steps, dialog)

# Traps: a live trap, a trap that switches itself, a moving obstacle and a walking enemy, each
# on the hero's way.
TRAPS = [
    ('walk into a live trap', {2: CELLS['trap']()}),
    # Off at the start, it switches on at the first tick and stays on for ten.
    ('walk into a trap that has switched itself on', {2: cell('SWAP_TRAP', data_frequency=10, data_toggle_state=False,
                                                        data_open_image='traps/trap-on-horizontal-red.png',
                                                        data_close_image='traps/trap-off-horizontal-red.png')}),
    ('walk into a moving obstacle', {3: cell('MOVE_OBSTACLE', data_positions='13,3', data_returning=True,
                                             data_frequency=0, foreground='traps/moving-obstacle.png')}),
    ('walk into a walking enemy', {3: cell('OPPONENT', data_sections='[[3, 13]]', data_returning=True,
                                           data_image='opponent-1.png', data_current_position=0,
                                           data_current_section=0)}),
]
for v, (name, cells) in enumerate(TRAPS):
    columns, rows = SIZES[v]
    b = Board(columns, rows)
    b.start(0, 0)
    for column, record in cells.items():
        b.put(0, column, record)
    b.put(0, 4, CELLS['end']())
    add('traps', name, b, walk(4), 'errorPopup')

# Random fields: every candidate is floor or a coin the hero collects on the way.
for v, (columns, rows) in enumerate([(10, 5), (5, 5)]):
    b = Board(columns, rows)
    b.start(2, 0)
    candidates = json.dumps([cell(), cell()])
    b.put(2, 1, cell('RANDOM', data_fields=candidates, foreground='condition-field-1.png'))
    b.put(2, 3, CELLS['end']())
    add('random-fields', 'a random cell on the way (%dx%d)' % (columns, rows), b, walk(3), 'winPopup')

# Several heroes: Plunio reaches the finish while b1 waits on its start.
b = Board(10, 5)
b.start(0, 0)
b.start(4, 0, 'b1')
b.strip(0, 0, ['.', '.', 'end'])
add('several-heroes', 'Plunio finishes while b1 waits', b, walk(3), 'winPopup')

# Combined: a knife, lianas, a health field and a coin on one way; and a rock without a pick.
b = Board(10, 10)
b.start(5, 0)
b.strip(5, 0, ['knife', 'lianas', 'hp-', 'coin', 'energy-', 'end'])
add('combined', 'knife, lianas, health and a coin', b,
    [('task', 'collect', right()), R, ('task', 'use', right('KNIFE')), R, R, ('task', 'collect', right()), R, R, R],
    'winPopup')
b = Board(10, 5)
b.start(3, 0)
b.strip(3, 0, ['coin', 'rock', 'snakes', 'end'])
add('combined', 'a coin, then a rock without a pick before the snakes', b,
    [('task', 'collect', right()), R, ('task', 'use', right('PICK')), R, R, R], 'errorPopup')


# Two-player levels for the host's replay: level documents (with settings, ghosts and the
# reference solution), not scenario files. The reference solution is the host's merge of the two
# players' programs: one RUN_main event per hero, b1's starting with its hero block.
def tasks(steps, parent, first_id):
    blocks, ids = [], []
    for k, step in enumerate(steps):
        i = first_id + k
        data = step[2] if len(step) > 2 else None
        blocks.append({'id': i, 'parentId': parent, 'type': 'Task',
                       'action': {'type': 'CREATE_TASK', 'data': {'name': step[1], 'data': data}}})
        ids.append(i)
    return blocks, ids


def merged_program(main_steps, b1_steps):
    main_blocks, main_queue = tasks(main_steps, 0, 10)
    b1_blocks, b1_queue = tasks(b1_steps, 1, 10 + len(main_steps))
    hero = 10 + len(main_steps) + len(b1_steps)
    blocks = [{'id': 0, 'type': 'FunctionBlock', 'subname': 'Main', 'readFromContext': [], 'queue': main_queue},
              {'id': 1, 'type': 'FunctionBlock', 'subname': 'Main', 'readFromContext': [],
               'queue': [hero] + b1_queue}]
    blocks += main_blocks + b1_blocks
    blocks.append({'id': hero, 'parentId': 1, 'type': 'VARIABLE', 'name': 'character', 'value': 'b1'})
    return {'blocks': blocks,
            'eventsLoop': [{'id': 0, 'events': [0], 'type': 'RUN_main'}, {'id': 1, 'events': [1], 'type': 'RUN_main'}],
            'parallel': {'eventsLoops': [0, 1]}}


def two_player_level(board, main_steps, b1_steps, mode, end, ghosts=None):
    on = lambda b: 'on' if b else 'off'
    settings = [{'name': 'battery', 'state': 'off'}, {'name': 'ghost', 'state': on(ghosts)},
                {'name': 'endCondition', 'state': end, 'hero1': 'on', 'hero2': 'off'},
                {'name': 'clockMode', 'state': 'off', 'clockCount': 0},
                {'name': 'mode', 'modeNumber': mode, 'isCoop': False}]
    return {'board': board.json(), 'engineCode': Program().document([]), 'validCode': merged_program(main_steps, b1_steps),
            'settings': settings, 'variables': [],
            'ghosts': [{'name': hero, 'fields': path} for hero, path in (ghosts or {}).items()] or [{}],
            'programsQueue': [], 'functionsQueue': []}


MULTI = {}
# Resources race: Plunio collects the coin on the way and finishes.
b = Board(10, 5)
b.start(0, 0)
b.strip(0, 0, ['coin', '.', 'end'])
b.start(2, 0, 'b1')
MULTI['win'] = two_player_level(b, [('task', 'collect', right()), R, R, R], [R, R], 3, 'specific')
# Ghost mode: Plunio walks exactly the ghost's path to the finish.
b = Board(10, 5)
b.start(0, 0)
b.put(0, 3, CELLS['end']())
b.start(2, 0, 'b1')
MULTI['ghost-win'] = two_player_level(b, [R, R, R], [R], 6, 'specific', {'main': [1, 2, 3]})
# Ghost mode, both to a finish: each walks its ghost's path, so neither scores more.
b = Board(10, 5)
b.start(0, 0)
b.put(0, 3, CELLS['end']())
b.start(2, 0, 'b1')
b.put(2, 3, CELLS['end']())
MULTI['ghost-draw'] = two_player_level(b, [R, R, R], [R, R, R], 6, 'all', {'main': [1, 2, 3], 'b1': [21, 22, 23]})


def main():
    folder = os.path.join(HERE, 'multi')
    os.makedirs(folder, exist_ok=True)
    for name, document in MULTI.items():
        with open(os.path.join(folder, name + '.json'), 'w') as out:
            json.dump(document, out, indent=1)
            out.write('\n')
    manifest = []
    for subject, cases in SUBJECTS.items():
        folder = os.path.join(HERE, subject)
        os.makedirs(folder, exist_ok=True)
        for k, (name, document, dialog) in enumerate(cases, 1):
            file = '%s/scenario-%02d.json' % (subject, k)
            with open(os.path.join(HERE, file), 'w') as out:
                json.dump(document, out, indent=1)
                out.write('\n')
            manifest.append({'file': file, 'name': name, 'dialog': dialog})
    with open(os.path.join(HERE, 'manifest.json'), 'w') as out:
        json.dump(manifest, out, indent=1, ensure_ascii=False)
        out.write('\n')
    print('%d scenarios' % len(manifest))


if __name__ == '__main__':
    main()
