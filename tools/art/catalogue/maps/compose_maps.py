#!/usr/bin/python3
"""Writes town_map.svg and city_map.svg beside this file, which the picture builder then renders.

The maps are composed rather than drawn by hand: roads and rivers are smooth bands, houses line
the streets, trees fill the free ground, and every piece is drawn back to front by its base. The
houses that have a pin in the catalogue stand with their base just below the pin, so the pin's
card covers their door and their roof and sign stay in view. Run it after changing a layout:
    /usr/bin/python3 tools/art/catalogue/maps/compose_maps.py
Placement is seeded, so an unchanged layout gives the same SVG text.
"""
import pathlib

import city
import town

HERE = pathlib.Path(__file__).resolve().parent

if __name__ == "__main__":
    for name, layout in (("town_map", town), ("city_map", city)):
        (HERE / f"{name}.svg").write_text(layout.compose())
        print(HERE / f"{name}.svg")
