"""Reads a level's source into its picture and its statements. docs/levels.md describes the language."""
import re
from contextlib import contextmanager
from dataclasses import dataclass


class SourceError(Exception):
    pass


@dataclass
class Statement:
    line: int
    key: str
    value: str

    @contextmanager
    def blamed(self):
        """Whatever goes wrong inside is reported with this line."""
        try:
            yield
        except (SourceError, ValueError) as error:
            raise SourceError(f"line {self.line} ({self.key}): {error}") from None

    def clauses(self):
        """ "a 1; b 2 3" gives [["a", "1"], ["b", "2", "3"]]."""
        return [clause.split() for clause in self.value.split(";") if clause.strip()]


class Source:
    def __init__(self, text):
        self.rows = []  # North first.
        self.statements = []
        for number, line in enumerate(text.splitlines(), 1):
            line = line.split("#")[0].rstrip()
            if line.startswith(" ") and self.statements:
                self.statements[-1].value += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                self.statements.append(Statement(number, key.strip(), value.strip()))
            elif line:
                self.rows.append(line.replace(" ", ""))
                if len(self.rows[-1]) != len(self.rows[0]):
                    raise SourceError(f"line {number}: {len(self.rows[-1])} cells, not {len(self.rows[0])}")
        if len(self.rows) % 2 == 0 or len(self.rows[0]) % 2 == 0:
            raise SourceError("the picture needs an odd number of rows and of columns")


def number(word):
    return int(word) if re.fullmatch(r"-?\d+", word) else float(word)


def span(word):
    """ "3..8" gives (3, 8), and "5" gives (5, 5)."""
    low, _, high = word.partition("..")
    return number(low), number(high or low)


def choose(word, table):
    if word not in table:
        raise SourceError(f'"{word}" is none of: {", ".join(table)}')
    return table[word]
