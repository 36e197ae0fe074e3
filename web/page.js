// Starts the game on this page: sizes the canvas to the viewport at device pixels, reads
// the asset manifest, lets the program choose the resource set for that size, fetches that
// set (and every set's "res.cfg") into the program's file system, with the configurations
// the address chooses (configs.js) in place of the set's own, has the browser decode its
// pictures and sounds, showing how far it has come, and starts. When the game ends the
// application the page says so and offers to start it again. window.zukdax then gives the
// report and the timings.
(function () {
  'use strict';
  var begun = performance.now();
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  var languages = ['en', 'zh', 'fr', 'it', 'de', 'es', 'ru'];

  function fit() {
    var ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  }

  // The same key for the same bytes: their length and FNV-1a hash.
  function keyOf(bytes) {
    var hash = 0x811c9dc5;
    for (var i = 0; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 0x01000193);
    return bytes.length + ':' + (hash >>> 0);
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  async function fetchBytes(path) {
    var response = await fetch(path);
    if (!response.ok) throw new Error('cannot fetch ' + path + ': ' + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }

  async function decodePicture(bytes, type) {
    var bitmap = await createImageBitmap(new Blob([bytes], { type: type }),
                                         { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    var surface = new OffscreenCanvas(bitmap.width, bitmap.height);
    var context = surface.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return context.getImageData(0, 0, surface.width, surface.height);
  }

  // A sound the browser cannot decode stays silent; the game goes on without it.
  async function decodeSound(audio, bytes, path, sounds) {
    try {
      sounds.set(path, await audio.decodeAudioData(bytes.slice().buffer));
    } catch (error) {
      console.error('Cannot decode sound ' + path + ': ' + error.message);
    }
  }

  function write(FS, path, bytes) {
    var parts = path.split('/');
    for (var i = 2; i < parts.length; ++i) {
      var folder = parts.slice(0, i).join('/');
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    FS.writeFile(path, bytes);
  }

  function language() {
    var wanted = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    var index = languages.indexOf(wanted.slice(0, 2).toLowerCase());
    return index < 0 ? 7 : index;
  }

  // The page after the game has ended the application: it says so and offers a new start.
  function ended() {
    var panel = document.createElement('div');
    panel.className = 'zukdax-ended';
    var message = document.createElement('p');
    message.textContent = 'The game has ended.';
    var again = document.createElement('button');
    again.textContent = 'Play again';
    again.addEventListener('click', function () { location.reload(); });
    panel.append(message, again);
    document.body.appendChild(panel);
    again.focus();
  }

  async function start() {
    fit();
    var configs = zukdaxConfigs.chosen(location.search);
    var manifest = await (await fetch('manifest.json')).json();
    var pictures = new Map();
    var audio = new (window.AudioContext || window.webkitAudioContext)();
    // Browsers play sound only after the player's first touch.
    ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
      addEventListener(name, function () { if (audio.state !== 'running') audio.resume(); }, true);
    });
    // Every sound of the set is decoded before the start, as the pictures are, so that the
    // first jump, the first new best and the menu's music are heard when they happen.
    var sounds = new Map();
    var game = await ZukDax({
      canvas: canvas,
      zukdaxManifest: manifest,
      zukdaxVersion: '1.0',
      zukdaxAudio: audio,
      zukdaxPictureFor: function (bytes) {
        var found = pictures.get(keyOf(bytes));
        return found && sameBytes(found.bytes, bytes) ? found.image : null;
      },
      zukdaxSounds: sounds,
      zukdaxEnded: ended
    });
    function text(pointer) {
      var value = game.UTF8ToString(pointer);
      game._free(pointer);
      return value;
    }
    function withText(value, use) {
      var size = game.lengthBytesUTF8(value) + 1, pointer = game._malloc(size);
      game.stringToUTF8(value, pointer, size);
      try { return use(pointer); } finally { game._free(pointer); }
    }
    var FS = game.FS;
    FS.mkdir('/assets');
    await Promise.all(manifest.folders.map(async function (folder) {
      FS.mkdir('/assets/' + folder);
      if (manifest.files[folder].indexOf('res.cfg') >= 0)
        FS.writeFile('/assets/' + folder + '/res.cfg', await fetchBytes('assets/' + folder + '/res.cfg'));
    }));
    var set = text(game._zukdax_resource_set(canvas.width, canvas.height));
    var files = (manifest.files[set] || []).filter(function (file) {
      return !configs.length || !zukdaxConfigs.isNumbered(file);
    });
    var loaded = 0;
    function progress() { status.textContent = 'Loading ' + Math.round(100 * loaded / Math.max(1, files.length)) + '%'; }
    progress();
    await Promise.all(configs.map(async function (config, index) {
      write(FS, '/assets/' + set + '/' + zukdaxConfigs.numbered(index), await fetchBytes(config));
    }));
    await Promise.all(files.map(async function (file) {
      var bytes = await fetchBytes('assets/' + set + '/' + file), path = '/assets/' + set + '/' + file;
      write(FS, path, bytes);
      var type = /\.png$/i.test(file) ? 'image/png' : /\.jpe?g$/i.test(file) ? 'image/jpeg' : null;
      if (type) pictures.set(keyOf(bytes), { bytes: bytes, image: await decodePicture(bytes, type) });
      if (/\.(mp3|ogg|wav)$/i.test(file)) await decodeSound(audio, bytes, path, sounds);
      loaded += 1;
      progress();
    }));
    var speaks = language();
    await document.fonts.load('16px "Arial"');
    if (speaks === 1) await document.fonts.load('16px "WenQuanYi Zen Hei"', '中文');
    fit();
    // "?autoplay" lets the headless host's bot play, as its --autoplay does.
    var autoplay = new URLSearchParams(location.search).has('autoplay');
    var error = text(game._zukdax_start(canvas.width, canvas.height, speaks, autoplay ? 1 : 0));
    if (error) {
      status.textContent = 'The game cannot start: ' + error;
      return;
    }
    status.remove();
    canvas.focus();
    var started = performance.now();
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { window.zukdax.firstFrameMs = performance.now() - begun; });
    });
    window.zukdax = {
      resourceSet: set,
      startedMs: started - begun,
      firstFrameMs: null,
      report: function () { return JSON.parse(text(game._zukdax_report())); },
      memoryBytes: function () { return game.HEAPU8.length; },
      // The game's stored integers, kept where the game keeps them (the browser's storage).
      storeInteger: function (key, value) { withText(key, function (p) { game._zukdax_store_integer(p, value); }); },
      storedInteger: function (key, fallback) {
        return withText(key, function (p) { return game._zukdax_stored_integer(p, fallback); });
      }
    };
  }

  addEventListener('resize', fit);
  // On a phone the first touch takes the whole screen where the browser offers it, held
  // sideways when it lets the page choose; on a desktop the browser's own full screen does.
  if (document.fullscreenEnabled && matchMedia('(pointer: coarse)').matches) {
    addEventListener('touchend', function () {
      if (document.fullscreenElement) return;
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        fit();
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }, true);
    document.addEventListener('fullscreenchange', fit);
  }
  start().catch(function (error) { status.textContent = 'The game cannot start: ' + error.message; });
})();
