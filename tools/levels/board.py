"""What stands where on a level's picture, and what is linked with what."""
from dataclasses import dataclass, field

from .source import SourceError, choose, number, span

FIELD = "."
TERRAIN = '.~=Ton^,"sLb'
NORTH, EAST, SOUTH, WEST = STEPS = (0, 1), (1, 0), (0, -1), (-1, 0)
STRAIGHT = {"-": (EAST, WEST), "|": (NORTH, SOUTH)}
BEND = "+"
SIZES = {"small": "SMALL", "medium": "MEDIUM", "large": "LARGE"}
TURNS = {"east": 1, "south": 2, "west": 3}
SOLAR_PANELS = [(x, y) for x in (-1, 0, 1) for y in (1, 2, 3)]


def moved(cell, step):
    return cell[0] + step[0], cell[1] + step[1]


def around(cell):
    return [moved(cell, step) for step in STEPS]


@dataclass(eq=False)
class Entity:
    cell: tuple
    sign: str
    record: str = "Cable"
    type: str = "CABLE,SMALL"
    members: dict = field(default_factory=dict)
    links: list = field(default_factory=list)

    @property
    def is_tower(self):
        return self.record == "Cable"

    @property
    def free_links(self):
        return (2 if self.is_tower else 4) - len(self.links)

    def covered_cells(self):
        tiles = SOLAR_PANELS if "SUN" in self.type else []
        for _ in range(self.members.get("_rotation", 0)):
            tiles = [(y, -x) for x, y in tiles]
        return [moved(self.cell, tile) for tile in tiles]


def plant(source, highest, setting=0.0, editable=False):
    return "Producer", "PRODUCER," + source, {
        "_maxProduction": highest, "_productionPercentage": setting, "_userEditable": editable}


def house(size, demand):
    low, high = span(demand)
    return "Consumer", "CONSUMER," + choose(size, SIZES), {
        "_minConsumption": low, "_maxConsumption": high, "_useWeather": low != high}


def border(capacity, flow):
    capacity, flow = number(capacity), number(flow)
    return "Sweden", "CONSUMER,SWEDEN" if flow < 0 else "PRODUCER,SWEDEN", {
        "_maxProduction": capacity, "_productionPercentage": max(flow, 0) / capacity,
        "_maxConsumption": capacity, "_consumptionPercentage": max(-flow, 0) / capacity, "_locked": True}


KINDS = {
    "hydro": lambda output: plant("WATER", 100, number(output) / 100, editable=True),
    "fixed-hydro": lambda output: plant("WATER", 100, number(output) / 100),
    "wind": lambda highest: plant("WIND", number(highest)),
    "solar": lambda highest: plant("SUN", number(highest)),
    "house": house,
    "border": border,
    "transformer": lambda: ("Transformer", "TRANSFORMER", {"_locked": True}),
    "tower": lambda size: ("Cable", "CABLE," + choose(size, SIZES), {}),
}
OPTIONS = {
    "off": lambda: {"_on": False},
    "locked": lambda: {"_locked": True},
    "unlocked": lambda: {"_locked": False},
    "turn": lambda side: {"_rotation": choose(side, TURNS)},
}


def perform(table, clause):
    """Calls the table's function for a clause's first word with its other words."""
    try:
        return choose(clause[0], table)(*clause[1:])
    except TypeError:
        raise SourceError(f'"{" ".join(clause)}" has too many or too few words') from None


class Board:
    def __init__(self, rows):
        self.width, self.height = len(rows[0]), len(rows)
        self.origin = 0, 0  # The board cell of the picture's lower left sign.
        self.signs = {(x, y): sign for y, row in enumerate(reversed(rows)) for x, sign in enumerate(row)}
        self.entities = {}
        self.cuts = []

    # The land lies around the middle of the grid, so the grid grows on both sides when the picture is shifted.
    @property
    def size(self):
        return self.width - 1 + 2 * self.origin[0], self.height - 1 + 2 * self.origin[1]

    def anchor(self, mark, cell):
        """Shifts the picture so that the mark stands on that cell."""
        (x, y), (to_x, to_y) = self.cell(mark), self.cell(cell)
        self.origin = to_x - x, to_y - y
        self.signs = {moved(place, self.origin): sign for place, sign in self.signs.items()}

    def cell(self, word):
        """A cell is written as "x,y", or as a mark that stands once in the picture."""
        if len(word) > 1:
            x, y = word.split(",")
            return int(x), int(y)
        cells = self.cells_of(word)
        if len(cells) != 1:
            raise SourceError(f"{word} stands {len(cells)} times in the picture, so it names no cell")
        return cells[0]

    def entity(self, word):
        if self.cell(word) not in self.entities:
            raise SourceError(f"nothing stands at {word}")
        return self.entities[self.cell(word)]

    def cells_of(self, signs):
        return [cell for cell, sign in self.signs.items() if sign in signs]

    def is_field(self, cell):
        sign = self.signs.get(cell, "~")
        return sign == FIELD or sign not in TERRAIN

    def define(self, mark, clauses):
        if mark in TERRAIN or mark in STRAIGHT or mark == BEND or not self.cells_of(mark):
            raise SourceError("a mark stands in the picture, and is no sign of land or of a line")
        for cell in self.cells_of(mark):
            if clauses == [["field"]]:
                self.entities[cell] = None
                continue
            self.entities[cell] = Entity(cell, mark, *perform(KINDS, clauses[0]))
            for option in clauses[1:]:
                self.entities[cell].members.update(perform(OPTIONS, option))

    def fill(self):
        """Raises the towers that are drawn, once every mark has its meaning."""
        for cell in self.cells_of([*STRAIGHT, BEND]):
            self.entities[cell] = Entity(cell, self.signs[cell])
        for cell, sign in self.signs.items():
            if sign not in TERRAIN and cell not in self.entities:
                raise SourceError(f"no line says what {sign} is")
            if self.is_field(cell) and not self.is_on_grid(cell):
                raise SourceError(f"the anchor leaves the field {cell} off the board")
        self.entities = {cell: entity for cell, entity in self.entities.items() if entity}
        taken = list(self.entities)
        for entity in self.entities.values():
            for cell in entity.covered_cells():
                if cell in taken or not self.is_field(cell):
                    raise SourceError(f"the panels of {entity.sign} need the open field at {cell}")
                taken.append(cell)

    def is_on_grid(self, cell):
        return 0 <= cell[0] <= self.size[0] and 0 <= cell[1] <= self.size[1]

    def link(self, a, b):
        if b in a.links or {a, b} in self.cuts:
            return
        if b.cell not in around(a.cell) or not a.free_links or not b.free_links:
            raise SourceError(f"{a.cell} and {b.cell} are no neighbours, or one has no link to spare")
        a.links.append(b)
        b.links.append(a)

    def neighbours(self, entity, steps=STEPS):
        return [self.entities[cell] for step in steps if (cell := moved(entity.cell, step)) in self.entities]

    def string_lines(self):
        towers = [entity for entity in self.entities.values() if entity.is_tower]
        for tower in towers:
            for other in self.neighbours(tower, STRAIGHT.get(tower.sign, ())):
                if other.sign == tower.sign or other.sign not in STRAIGHT:
                    self.link(tower, other)
        bends = [tower for tower in towers if tower.sign not in STRAIGHT]
        for wanted in (lambda other: other in bends, lambda other: not other.is_tower):
            for bend in bends:
                self.complete(bend, wanted)

    def complete(self, bend, wanted):
        offers = [other for other in self.neighbours(bend)
                  if wanted(other) and other.free_links and other not in bend.links and {bend, other} not in self.cuts]
        if 0 < bend.free_links < len(offers):
            raise SourceError(f"the tower at {bend.cell} could turn several ways: add a link or a cut")
        for other in offers[:bend.free_links]:
            self.link(bend, other)

    def lines(self):
        """Each run of linked towers, from an end that touches a building if it has one.

        A tower measures only the links that it makes as it is placed, so each must find the one before it there.
        """
        def eagerness(tower):
            return not any(not other.is_tower for other in tower.links), len(tower.links)

        left = sorted((entity for entity in self.entities.values() if entity.is_tower), key=eagerness)
        while left:
            line = [left.pop(0)]
            while following := next((other for other in line[-1].links if other in left), None):
                left.remove(following)
                line.append(following)
            yield line

    def stage(self):
        """The entities in the order in which they are placed. A tower is like the nearest marked one of its line."""
        entities = [entity for entity in self.entities.values() if not entity.is_tower]
        for line in self.lines():
            marked = [tower for tower in line if tower.sign not in STRAIGHT and tower.sign != BEND]
            for place, tower in enumerate(line if marked else []):
                model = min(marked, key=lambda other: abs(line.index(other) - place))
                tower.type, tower.members = model.type, model.members
            entities += line
        return entities

    def fence(self):
        """The cells beside the open field. Building goes from cell to cell, so it cannot get past them."""
        beside = {cell for place in self.signs if self.is_field(place) for cell in around(place)}
        return sorted(cell for cell in beside if not self.is_field(cell) and self.is_on_grid(cell))

    def picture(self, sign_of):
        xs, ys = (range(start, start + count) for start, count in zip(self.origin, (self.width, self.height)))
        return [(y, " ".join(sign_of((x, y)) for x in xs)) for y in reversed(ys)]

    def land(self):
        return [row for _, row in self.picture(lambda cell: FIELD if self.is_field(cell) else self.signs[cell])]

    def ruled(self):
        """The picture with its coordinates, for writing a solution."""
        xs = range(self.origin[0], self.origin[0] + self.width)
        rulers = ["    " + " ".join(f"{x:2}"[digit] for x in xs) for digit in (0, 1)]
        return "\n".join(rulers + [f"{y:3} {row}" for y, row in self.picture(self.signs.get)] + rulers)
