#!/usr/bin/env python3
"""The page's JavaScript on its own, in headless Chromium (the browser it runs in): the XML
events the browser's parser gives the SAX parser (well-formed, malformed, other encodings,
property lists), the stored integers with and without the browser's storage, and the
configurations a page address may choose. The program's libraries are read as emscripten
reads them, through a stand-in for its mergeInto.

    tests/web/scripts_test.py
"""

import json
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cdp import Browser  # noqa: E402
from page_test import serve  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPTS = ["platform/backends/web/BrowserXmlEvents.js", "web/bridges.js", "web/configs.js"]

# Each library's "$name" becomes the global `name`, as in the program.
LIBRARY = """
window.LibraryManager = { library: {} };
window.mergeInto = (library, parts) => {
  for (const [name, part] of Object.entries(parts)) {
    library[name] = part;
    if (name.startsWith('$') && !name.includes('__')) window[name.slice(1)] = part;
  }
};
window.xml = (text, encoding) => zukdaxXmlEvents(new TextEncoder().encode(text), encoding || 'utf-8');
window.xmlBytes = (bytes, encoding) => zukdaxXmlEvents(new Uint8Array(bytes), encoding);
"""

PLIST = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
         '    <key>DefaultHover</key>\n    <string>btnback</string>\n</dict>\n</plist>\n')

XML_CASES = [
    ("elements, attributes, entities, CDATA; no comment or instruction",
     'xml(\'<?xml version="1.0"?><!-- note --><config a="1" b="x &amp; y"><ads support="on"/>t'
     '<?tool x?><![CDATA[<raw>]]></config>\')',
     {"tokens": ["<", "config", "2", "a", "1", "b", "x & y", "<", "ads", "1", "support", "on", ">", "ads",
                 "#", "t", "#", "<raw>", ">", "config"]}),
    ("a property list, its blanks kept as text", f"xml({json.dumps(PLIST)})",
     {"tokens": ["<", "plist", "1", "version", "1.0", "#", "\n", "<", "dict", "0", "#", "\n    ",
                 "<", "key", "0", "#", "DefaultHover", ">", "key", "#", "\n    ",
                 "<", "string", "0", "#", "btnback", ">", "string", "#", "\n", ">", "dict", "#", "\n",
                 ">", "plist"]}),
    ("Latin-1 bytes read as Latin-1", "xmlBytes([60, 97, 62, 255, 60, 47, 97, 62], 'iso-8859-1')",
     {"tokens": ["<", "a", "0", "#", "\u00ff", ">", "a"]}),
    ("Latin-1 bytes read as UTF-8", "xmlBytes([60, 97, 62, 255, 60, 47, 97, 62], 'utf-8')",
     {"error": "not utf-8 text"}),
]
MALFORMED = ["<config><ads></config>", "<a>", "", "<a/><b/>", "<a x='1' x='2'/>", "text only"]

STORE = """(() => {
  const seen = {};
  localStorage.clear();
  zukdaxStore.set('BestDistance', 120);
  seen.stored = localStorage.getItem('zukdax.BestDistance');
  seen.read = zukdaxStore.get('BestDistance', -1);
  seen.missing = zukdaxStore.get('Nothing', -1);
  localStorage.setItem('zukdax.Junk', '12abc');
  seen.junk = zukdaxStore.get('Junk', 7);
  const setItem = Storage.prototype.setItem, getItem = Storage.prototype.getItem;
  Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  zukdaxStore.set('BestDistance', 5);
  seen.refused = [zukdaxStore.get('BestDistance', -1), localStorage.getItem('zukdax.BestDistance')];
  Storage.prototype.setItem = setItem;
  zukdaxStore.set('BestDistance', 7);
  seen.accepted = [zukdaxStore.get('BestDistance', -1), localStorage.getItem('zukdax.BestDistance')];
  Storage.prototype.getItem = () => { throw new DOMException('denied', 'SecurityError'); };
  seen.unreadable = zukdaxStore.get('Other', 3);
  Storage.prototype.getItem = getItem;
  return seen;
})()"""
STORE_EXPECTED = {"stored": "120", "read": 120, "missing": -1, "junk": 7, "refused": [5, "120"],
                  "accepted": [7, "7"], "unreadable": 3}

CONFIG_CASES = [
    ("", []),
    ("?config=ads&config=handset", ["configs/ads.xml", "configs/handset.xml"]),
    ("?autoplay&config=ads", ["configs/ads.xml"]),
]
CONFIG_REFUSED = ["?config=../index", "?config=http://example.com/x", "?config=ads.xml", "?config=%2Fetc%2Fx",
                  "?config=", "?config=ads&config=a/b"]
NUMBERED = [("01config.xml", True), ("12config.xml", True), ("Layouts/01config.xml", False),
            ("1config.xml", False), ("01config.xml.bak", False), ("01config.tab", False)]


def check(browser):
    failures = []

    def expect(what, expression, wanted):
        got = browser.evaluate(expression)
        if got != wanted:
            failures.append(f"{what}: {json.dumps(got)} and not {json.dumps(wanted)}")

    for what, expression, wanted in XML_CASES:
        expect(what, expression, wanted)
    for text in MALFORMED:
        got = browser.evaluate(f"xml({json.dumps(text)})")
        if set(got) != {"error"} or not got["error"]:
            failures.append(f"malformed {text!r}: {json.dumps(got)}")
    expect("stored integers", STORE, STORE_EXPECTED)
    for search, wanted in CONFIG_CASES:
        expect(f"configurations of {search!r}", f"zukdaxConfigs.chosen({json.dumps(search)})", wanted)
    for search in CONFIG_REFUSED:
        expect(f"configurations of {search!r}",
               f"(() => {{ try {{ return zukdaxConfigs.chosen({json.dumps(search)}); }}"
               " catch (e) { return 'refused'; } })()", "refused")
    for file, wanted in NUMBERED:
        expect(f"{file} numbered", f"zukdaxConfigs.isNumbered({json.dumps(file)})", wanted)
    expect("the files the configurations are read as", "[0, 1, 9].map(zukdaxConfigs.numbered)",
           ["01config.xml", "02config.xml", "10config.xml"])
    return failures


def main():
    if len(sys.argv) != 1:
        sys.exit(__doc__.strip())
    with tempfile.TemporaryDirectory() as empty, tempfile.TemporaryDirectory() as profile:
        # A page of its own origin, so that it has local storage.
        server = serve(empty)
        browser = Browser(400, 300, profile)
        try:
            browser.open(f"http://127.0.0.1:{server.server_address[1]}/")
            browser.wait_for("document.readyState === 'complete'", 10, "the blank page loading")
            browser.evaluate(LIBRARY)
            for script in SCRIPTS:
                browser.evaluate((ROOT / script).read_text())
            failures = check(browser)
        finally:
            browser.close()
            server.shutdown()
    if failures:
        sys.exit("page scripts:\n  " + "\n  ".join(failures))
    print("page scripts: XML events, stored integers and configurations as expected")


if __name__ == "__main__":
    main()
