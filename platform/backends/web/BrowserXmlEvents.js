// The browser's XML parser as the SAX parser's events (platform/backends/web,
// BrowserSaxParser.cpp reads them): the document's bytes, decoded as `encoding` says, give
// either the tokens of its elements and text in document order, or why they cannot.
// Tokens: "<", name, attribute count, then each attribute's name and value, for an element
// opening; ">", name for its end; "#", text for text and CDATA. Comments, processing
// instructions and the document type give none.
mergeInto(LibraryManager.library, {
  $zukdaxXmlEvents: function (bytes, encoding) {
    var text;
    try {
      text = new TextDecoder(encoding, { fatal: true }).decode(bytes);
    } catch (e) {
      return { error: 'not ' + encoding + ' text' };
    }
    var document = new DOMParser().parseFromString(text, 'application/xml');
    var failures = document.getElementsByTagName('parsererror');
    if (!document.documentElement || failures.length > 0)
      return { error: failures.length > 0 ? failures[0].textContent.replace(/\s+/g, ' ').trim() : 'no element' };
    var tokens = [];
    (function walk(node) {
      for (var child = node.firstChild; child; child = child.nextSibling) {
        if (child.nodeType === Node.ELEMENT_NODE) {
          tokens.push('<', child.nodeName, String(child.attributes.length));
          for (var i = 0; i < child.attributes.length; ++i) tokens.push(child.attributes[i].name, child.attributes[i].value);
          walk(child);
          tokens.push('>', child.nodeName);
        } else if (child.nodeType === Node.TEXT_NODE || child.nodeType === Node.CDATA_SECTION_NODE) {
          if (child.data.length) tokens.push('#', child.data);
        }
      }
    })(document);
    return { tokens: tokens };
  }
});
