"""The help pages: "help.html" for touch screens and "help_handset.html" for key handsets,
built from the paragraphs of helpwords.py."""

from html import escape

from helpwords import HELP
from texts import typeset

# The faces the game's texts use: Chinese in the installed CJK face, the other languages in
# one that has Cyrillic and the French narrow spaces; a web view without them takes its own.
FACES = {"ZH": '"WenQuanYi Zen Hei", sans-serif'}
LATIN_FACES = '"DejaVu Sans", sans-serif'

# Sizes in em of the view's own text size, which the game picks for each set, so a page
# reads the same at the three sizes; the pop-up's banner already names the page, so the
# title is hardly larger than a section heading.
STYLE = """body {{ margin: 0; padding: 0.5em 0.9em; background: #fff8e8; color: #3a2450;
  font-family: {faces}; font-size: 0.95em; line-height: 1.35; }}
h1 {{ margin: 0.1em 0 0.3em; font-size: 1.3em; color: #d0452c; }}
h2 {{ margin: 0.8em 0 0.25em; font-size: 1.12em; color: #2a7fb8; }}
p, li {{ margin: 0.25em 0; }}
ul {{ margin: 0.25em 0; padding-left: 1.2em; }}"""


def _paragraphs(paragraphs):
    return "\n".join(f"<p>{escape(text)}</p>" for text in paragraphs)


def page(language, handset):
    w = {key: [typeset(language, t) for t in value] if isinstance(value, list) else typeset(language, value)
         for key, value in HELP[language].items()}
    controls = w["keys"] if handset else w["touch"] + [w["pause"]]
    items = "\n".join(f"<li>{escape(w[key])}</li>" for key in ("life", "night", "surprise"))
    return f"""<!DOCTYPE html>
<html lang="{language.lower()}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{escape(w["title"])}</title>
<style>
{STYLE.format(faces=FACES.get(language, LATIN_FACES))}
</style>
</head>
<body>
<h1>{escape(w["title"])}</h1>
<p>{escape(w["goal"])}</p>
<h2>{escape(w["controls"])}</h2>
{_paragraphs(controls)}
<h2>{escape(w["obstacles"])}</h2>
{_paragraphs([w["low"], w["high"], w["hits"]])}
<h2>{escape(w["items"])}</h2>
<ul>
{items}
</ul>
<p>{escape(w["catch"])}</p>
<h2>{escape(w["score"])}</h2>
<p>{escape(w["distance"])}</p>
</body>
</html>
"""
