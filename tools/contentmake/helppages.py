"""The help pages: "help.html" for touch screens and "help_handset.html" for key handsets,
built from the paragraphs of helpwords.py."""

from html import escape

from helpwords import HELP
from texts import typeset

STYLE = """body { margin: 0; padding: 0.6em 1em; background: #fff8e8; color: #3a2450;
  font-family: sans-serif; font-size: 1.05em; line-height: 1.4; }
h1 { margin: 0.2em 0 0.4em; font-size: 1.6em; color: #d0452c; }
h2 { margin: 0.9em 0 0.3em; font-size: 1.2em; color: #2a7fb8; }
p, li { margin: 0.25em 0; }
ul { padding-left: 1.2em; }"""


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
{STYLE}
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
