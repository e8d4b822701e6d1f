"""The twelve pieces of the home studio: canvas size (the height is the piece's drawn height in
room pixels) and the function that draws it in a theme."""
from seating import catbed, cushions, rug, sofa
from standing import lamp, plant
from storage import bookcase, desk, shelf
from wall_pieces import clock, garland, poster

PIECES = {
    "studio_sofa": (620, 330, sofa),
    "studio_plant": (300, 520, plant),
    "studio_rug": (700, 250, rug),
    "studio_cushions": (280, 150, cushions),
    "studio_poster": (330, 250, poster),
    "studio_clock": (150, 150, clock),
    "studio_garland": (540, 190, garland),
    "studio_lamp": (280, 600, lamp),
    "studio_shelf": (300, 400, shelf),
    "studio_catbed": (300, 170, catbed),
    "studio_desk": (460, 380, desk),
    "studio_bookcase": (400, 450, bookcase),
}
