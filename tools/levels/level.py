"""Turns a level's source into what the game reads: its level text, its land and its texts."""
import json
import math

from .board import Board, perform
from .source import Source, SourceError, choose, number, span

LANGUAGES = 4
# A level owns a hundred text ids: its name, its description, and from the tenth on a title and a text for each card.
TEXTS_PER_LEVEL, FIRST_CARD_TEXT = 100, 10
# Workers come first, or they would decide whether the button of the small tower shows.
STOCKS = {"workers": "WORKER", "small": "TRANSMISSION_TOWER_SMALL", "medium": "TRANSMISSION_TOWER_MEDIUM",
          "large": "TRANSMISSION_TOWER_LARGE", "transformers": "TRANSFORMER"}
WEATHER = {"temperature": "Temperature", "sun": "Sun", "wind": "Wind"}
# The country of each world, with its temperature and its sun.
WORLDS = [("meadow", 16, 70), ("autumn", 8, 65), ("plateau", 2, 65), ("winter", -8, 60)]
TIMINGS = {"repeat": {"repeat": True}, "falling": {"activateWithProgress": False, "activateWithStagnation": True}}
KEYS = ["name", "about", "progress", "stars", "stock", "weather", "tutorial", "opinions", "anchor", "link", "cut",
        "world", "seed", "reach", "demo", "at", "title", "text"]


def point(cell):
    return {"x": cell[0], "y": cell[1]}


def event(kind, **members):
    return {"$type": f"Assets.Scripts.EventSystem.Events.{kind}Event", **members}


def dump(value, indent=""):
    """JSON with one entity or event on each line."""
    flat = json.dumps(value)
    is_record = isinstance(value, dict) and "$type" in value
    is_cell_list = flat.startswith('[{"x"')
    if len(flat) < 110 or is_record or is_cell_list:
        return flat
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + dump(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {dump(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"


class Level:
    def __init__(self, name, text, prototypes, sprites):
        world, place, self.short_name = name.split("_", 2)
        self.name = name
        self.file_names = [name]
        self.prototypes, self.sprites = prototypes, sprites
        first_text = 5000 + 1000 * int(world) + TEXTS_PER_LEVEL * (int(place) - 1)
        self.text_ids = range(first_text, first_text + TEXTS_PER_LEVEL)
        self.texts = {}
        self.last_text = first_text + FIRST_CARD_TEXT - 1

        country, temperature, sun = WORLDS[int(world) - 1]
        self.land_settings = {"world": country}
        self.settings = {"environmentPrefab": "environment_" + self.short_name,
                         "localizedLevelName": first_text, "localizedLevelDesc": first_text + 1}
        self.stock = dict.fromkeys(STOCKS.values(), 0) | {"WORKER": 20}
        self.weather = {}
        self.start_weather = self.change_weather("temperature", str(temperature), "sun", str(sun), "wind", "5")
        self.time_line = []

        source = Source(text)
        self.board = Board(source.rows)
        self.read(source.statements)
        self.stage = self.board.stage()

    def read(self, statements):
        def each(wanted):
            for statement in statements:
                with statement.blamed():
                    if len(statement.key) > 1:
                        choose(statement.key.split()[0], dict.fromkeys(KEYS))
                    wanted(statement)

        board = self.board
        each(lambda s: s.key == "anchor" and board.anchor(*s.value.split()[:2]))
        each(lambda s: len(s.key) == 1 and board.define(s.key, s.clauses()))
        board.fill()
        each(lambda s: s.key == "cut" and board.cuts.extend(set(map(board.entity, pair)) for pair in s.clauses()))
        each(lambda s: s.key == "link" and [board.link(board.entity(a), board.entity(b)) for a, b in s.clauses()])
        board.string_lines()
        each(self.read_setting)
        if missing := {"name", "about", "progress", "stars"} - {statement.key for statement in statements}:
            raise SourceError("it lacks: " + ", ".join(sorted(missing)))
        if set(range(self.text_ids[FIRST_CARD_TEXT], self.last_text + 1)) - set(self.texts):
            raise SourceError("every card needs a title and a text")

    def read_setting(self, statement):
        key, *timings = statement.key.split()
        value = statement.value
        if key in ("world", "seed", "reach"):
            self.land_settings[key] = value
        elif key in ("name", "about"):
            self.set_text(self.text_ids[key == "about"], value)
        elif key in ("title", "text"):
            self.set_text(self.last_text - (key == "title"), value)
        elif key == "progress":
            self.settings["perfectProgressTime"] = number(value)
        elif key == "stars":
            self.settings["threeStarTime"], self.settings["twoStarTime"] = map(number, value.split())
        elif key == "stock":
            self.stock |= {choose(kind, STOCKS): int(amount) for kind, amount in statement.clauses()}
        elif key == "weather":
            self.start_weather = self.change_weather(*value.replace(";", " ").split())
        elif key == "tutorial":
            self.settings["tutorialPrefab"] = f"Tutorial{int(value):02}"
        elif key == "opinions":
            self.settings["showOpinions"] = choose(value, {"on": True, "off": False})
        elif key == "demo":
            self.file_names.append(value)
        elif key == "at":
            self.add_entry(timings, statement.clauses())

    def set_text(self, text_id, value):
        self.texts[text_id] = [text.strip() for text in value.split("|")]
        if len(self.texts[text_id]) != LANGUAGES or not all(self.texts[text_id]):
            raise SourceError("a text is: English | Norwegian | German | Spanish")

    def change_weather(self, *words):
        """What is not named stays as the lines above left it."""
        for name, value in zip(words[::2], words[1::2], strict=True):
            self.weather["min" + choose(name, WEATHER)], self.weather["max" + WEATHER[name]] = span(value)
        return dict(self.weather)

    def add_entry(self, timings, clauses):
        cell = lambda word: point(self.board.cell(word))
        actions = {
            "break": lambda where, time: event("BreakDown", tile=cell(where), duration=number(time)),
            "break-busiest": lambda time: event("AdvancedBreakDown", duration=number(time)),
            "tornado": self.tornado,
            "demand": self.demand,
            "border": self.border,
            "weather": lambda *words: event("Weather", weatherData=self.change_weather(*words)),
            "card": self.card,
        }
        time, *options = timings
        entry = {"time": number(time)}
        for option in options:
            entry |= choose(option, TIMINGS)
        self.time_line.append(entry | {"events": [perform(actions, clause) for clause in clauses]})

    def target(self, word, record):
        entity = self.board.entity(word)
        if entity.record != record:
            raise SourceError(f"{word} is the wrong kind of entity")
        return entity

    def tornado(self, start, end, time, repair_time):
        start, end = self.board.cell(start), self.board.cell(end)
        if start[0] != end[0] and start[1] != end[1]:
            raise SourceError("a tornado keeps to one row or column")
        return event("Tornado", fromTile=point(start), toTile=point(end), tornadoDuration=number(time),
                     BreakdownDuration=number(repair_time))

    def demand(self, house, demand):
        low, high = span(demand)
        return event("SetConsumption", tile=point(self.target(house, "Consumer").cell), minConsumption=low,
                     maxConsumption=high)

    def border(self, where, flow):
        link = self.target(where, "Sweden")
        return event("UpdateSwedenValues", coord=point(link.cell), value=number(flow) / link.members["_maxProduction"])

    def card(self, icon=""):
        if icon:
            choose(icon, dict.fromkeys(self.sprites))
        self.last_text += 2
        return event("EventCard", localizedTitle=self.last_text - 1, localizedText=self.last_text, iconRef=icon)

    def record(self, entity):
        record = {"$type": f"Corvane.Data.{entity.record}Definition", "_type": entity.type,
                  "_coord": point(entity.cell), "_on": True}
        if entity.is_tower:
            # Taking a line down is of use only with towers of its size to build anew.
            record["_locked"] = self.stock["TRANSMISSION_TOWER_" + entity.type.split(",")[1]] == 0
            record["maxCapacity"] = self.prototypes[entity.type]["maxCapacity"]
        if entity.links:
            steps = [(other.cell[0] - entity.cell[0], other.cell[1] - entity.cell[1]) for other in entity.links]
            record["_connections"] = [point(step) for step in steps + [(0, 0)] * (4 - len(steps))]
        return record | entity.members

    def camera(self):
        """It opens on the middle of the entities, and can pan to every cell of the field."""
        cells = [cell for entity in self.stage for cell in [entity.cell, *entity.covered_cells()]]
        # The camera looks along a diagonal of the board, so the middle is taken along the diagonals.
        across, along = ((min(sums) + max(sums)) / 2 for sums in zip(*((x + y, y - x) for x, y in cells)))
        middle = (across - along) / 2, (across + along) / 2
        radius = max(math.dist(middle, cell) for cell in self.board.signs if self.board.is_field(cell))
        columns, rows = self.board.size
        return {"cameraPosition": {"x": middle[0] - columns / 2, "y": 0, "z": middle[1] - rows / 2},
                "cameraBoundsRadius": math.ceil(radius)}

    def json(self):
        columns, rows = self.board.size
        currencies = [{"type": kind, "_amount": amount} for kind, amount in self.stock.items()]
        return dump({
            "levelData": self.settings | self.camera() | {"currencies": currencies},
            "startWeather": self.start_weather,
            "grid": {"columns": columns, "rows": rows, "cellWidth": 1, "cellHeight": 1, "subDivColumns": 2,
                     "subDivRows": 2, "excludes": [point(cell) for cell in self.board.fence()]},
            "stage": [self.record(entity) for entity in self.stage],
            "timeLine": {"_timeLine": self.time_line},
        }) + "\n"

    def land(self):
        settings = [f"{key}: {value}" for key, value in self.land_settings.items()]
        origin = f"# Written by tools/make-levels from campaign/{self.name}.level."
        return "\n".join([origin, *settings, "", *self.board.land(), ""])
