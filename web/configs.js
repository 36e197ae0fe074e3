// The configurations a page address chooses, as the headless host's --config does:
// "?config=NAME" names the site's configs/NAME.xml, and each further "config" another, read
// after it as the set's numbered files are. They stand in for the set's own numbered
// files. Only plain names are taken, so an address reaches no other file and no other site.
var zukdaxConfigs = (function () {
  'use strict';
  var plainName = /^[A-Za-z0-9_-]+$/;
  var numberedFile = /^[0-9][0-9]config\.xml$/;

  return {
    // The site paths the query `search` chooses, in order; an error for a name not plain.
    chosen: function (search) {
      return new URLSearchParams(search).getAll('config').map(function (name) {
        if (!plainName.test(name)) throw new Error('"' + name + '" is not the name of a configuration');
        return 'configs/' + name + '.xml';
      });
    },
    // Whether `file`, a path in a resource set, is one of its numbered configuration files.
    isNumbered: function (file) { return numberedFile.test(file); },
    // The numbered file the chosen configuration at `index` is read as.
    numbered: function (index) { return String(index + 1).padStart(2, '0') + 'config.xml'; }
  };
})();
