// The JavaScript half of the web backends: the browser's XML parser, canvas text, decoded
// pictures and Web Audio, called from platform/backends/web. Pictures and sounds are read
// by the page before the game starts (web/page.js) and found here by their bytes or path.
mergeInto(LibraryManager.library, {
  $zukdaxWeb: {
    bytes: function (pointer, size) { return HEAPU8.subarray(pointer, pointer + size); },
    // A copy of `bytes` in the program's memory, or 0 when `bytes` is null.
    give: function (bytes) {
      if (!bytes) return 0;
      var pointer = _malloc(bytes.length || 1);
      HEAPU8.set(bytes, pointer);
      return pointer;
    },
    giveString: function (text, lengthPointer) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      if (lengthPointer) HEAPU32[lengthPointer >> 2] = size - 1;
      return pointer;
    },
    canvas: null,
    context: function () {
      if (!zukdaxWeb.canvas) zukdaxWeb.canvas = document.createElement('canvas');
      return zukdaxWeb.canvas.getContext('2d', { willReadFrequently: true });
    },
    font: function (family, size) {
      // The family first, then a face every browser has, so that text always shows.
      return size + 'px "' + family + '", sans-serif';
    },
    // Web Audio: the context is made by the page and resumed on the first touch.
    sounds: {},
    music: { path: null, loop: false, playing: false, source: null, started: 0, offset: 0, gain: null },
    effects: {},
    effectsVolume: 1,
    audio: function () { return Module.zukdaxAudio || null; },
    // A sound the page decoded is taken from it; any other is decoded here on first use
    // (and is not ready for that use). Unloading forgets it.
    buffer: function (path) {
      var entry = zukdaxWeb.sounds[path];
      if (entry) return entry.buffer;
      var decoded = Module.zukdaxSounds && Module.zukdaxSounds.get(path);
      if (decoded) {
        Module.zukdaxSounds.delete(path);
        zukdaxWeb.sounds[path] = { buffer: decoded };
        return decoded;
      }
      var context = zukdaxWeb.audio();
      if (!context) return null;
      entry = zukdaxWeb.sounds[path] = { buffer: null };
      var data;
      try { data = FS.readFile(path); } catch (e) { return null; }
      context.decodeAudioData(data.slice().buffer).then(function (decoded) {
        entry.buffer = decoded;
        if (zukdaxWeb.music.path === path && zukdaxWeb.music.playing && !zukdaxWeb.music.source) zukdaxWeb.startMusic();
      }, function () { err('Cannot decode sound ' + path); });
      return null;
    },
    startMusic: function () {
      var music = zukdaxWeb.music, context = zukdaxWeb.audio();
      var buffer = context && zukdaxWeb.buffer(music.path);
      if (!buffer) return;
      if (!music.gain) { music.gain = context.createGain(); music.gain.connect(context.destination); }
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = music.loop;
      source.connect(music.gain);
      source.onended = function () { if (music.source === source && !music.loop) { music.source = null; music.playing = false; } };
      source.start(0, music.offset % buffer.duration);
      music.started = context.currentTime - music.offset;
      music.source = source;
    },
    stopMusicSource: function () {
      var music = zukdaxWeb.music;
      if (!music.source) return;
      var source = music.source;
      music.source = null;
      source.onended = null;
      source.stop();
    }
  },

  zukdax_xml_knows_encoding__deps: ['$zukdaxWeb'],
  zukdax_xml_knows_encoding: function (encoding) {
    try { new TextDecoder(UTF8ToString(encoding)); return true; } catch (e) { return false; }
  },

  zukdax_xml_events__deps: ['$zukdaxWeb', '$zukdaxXmlEvents'],
  zukdax_xml_events: function (data, size, encoding, label, lengthPointer) {
    var read = zukdaxXmlEvents(zukdaxWeb.bytes(data, size), UTF8ToString(encoding) || 'utf-8');
    if (read.error) {
      err('SaxParser: Malformed XML ' + UTF8ToString(label) + ': ' + read.error);
      return 0;
    }
    return zukdaxWeb.giveString(read.tokens.join('\0') + '\0', lengthPointer);
  },

  zukdax_image_pixels__deps: ['$zukdaxWeb'],
  zukdax_image_pixels: function (data, size, widthPointer, heightPointer) {
    var picture = Module.zukdaxPictureFor ? Module.zukdaxPictureFor(zukdaxWeb.bytes(data, size)) : null;
    if (!picture) return 0;
    HEAP32[widthPointer >> 2] = picture.width;
    HEAP32[heightPointer >> 2] = picture.height;
    return zukdaxWeb.give(picture.data);
  },

  zukdax_text_line_height__deps: ['$zukdaxWeb'],
  zukdax_text_line_height: function (family, size) {
    var context = zukdaxWeb.context();
    context.font = zukdaxWeb.font(UTF8ToString(family), size);
    var metrics = context.measureText('Hg');
    var ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
    return Math.ceil(ascent === undefined ? size * 1.15 : ascent + descent);
  },

  zukdax_text_measure__deps: ['$zukdaxWeb'],
  zukdax_text_measure: function (family, size, line) {
    var context = zukdaxWeb.context();
    context.font = zukdaxWeb.font(UTF8ToString(family), size);
    return context.measureText(UTF8ToString(line)).width;
  },

  zukdax_text_draw__deps: ['$zukdaxWeb', 'zukdax_text_line_height', 'zukdax_text_measure'],
  zukdax_text_draw: function (family, size, line, widthPointer, heightPointer) {
    var width = Math.max(1, Math.ceil(_zukdax_text_measure(family, size, line)));
    var height = Math.max(1, _zukdax_text_line_height(family, size));
    var context = zukdaxWeb.context();
    zukdaxWeb.canvas.width = width;
    zukdaxWeb.canvas.height = height;
    context.clearRect(0, 0, width, height);
    context.font = zukdaxWeb.font(UTF8ToString(family), size);
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    // The baseline sits the font's ascent below the line's top, as in a font's own line.
    var ascent = context.measureText('Hg').fontBoundingBoxAscent;
    context.fillText(UTF8ToString(line), 0, ascent === undefined ? size : ascent);
    HEAP32[widthPointer >> 2] = width;
    HEAP32[heightPointer >> 2] = height;
    return zukdaxWeb.give(context.getImageData(0, 0, width, height).data);
  },

  zukdax_audio_preload__deps: ['$zukdaxWeb'],
  zukdax_audio_preload: function (path) { zukdaxWeb.buffer(UTF8ToString(path)); },

  zukdax_audio_music__deps: ['$zukdaxWeb'],
  // What the music does: 0 play `path` from its start (looping or not), 1 stop, 2 pause,
  // 3 resume, 4 start again from the beginning.
  zukdax_audio_music: function (command, path, loop) {
    var music = zukdaxWeb.music, context = zukdaxWeb.audio();
    if (command === 0) {
      zukdaxWeb.stopMusicSource();
      music.path = UTF8ToString(path); music.loop = !!loop; music.offset = 0; music.playing = true;
      zukdaxWeb.startMusic();
    } else if (command === 1) {
      zukdaxWeb.stopMusicSource(); music.playing = false; music.offset = 0;
    } else if (command === 2) {
      if (music.source && context) music.offset = context.currentTime - music.started;
      zukdaxWeb.stopMusicSource(); music.playing = false;
    } else if (command === 3) {
      if (music.path && !music.playing) { music.playing = true; zukdaxWeb.startMusic(); }
    } else if (command === 4) {
      zukdaxWeb.stopMusicSource(); music.offset = 0;
      if (music.playing) zukdaxWeb.startMusic();
    }
  },

  zukdax_audio_music_volume__deps: ['$zukdaxWeb'],
  zukdax_audio_music_volume: function (volume) {
    var context = zukdaxWeb.audio();
    if (!context) return;
    if (!zukdaxWeb.music.gain) { zukdaxWeb.music.gain = context.createGain(); zukdaxWeb.music.gain.connect(context.destination); }
    zukdaxWeb.music.gain.gain.value = volume;
  },

  zukdax_audio_effect_play__deps: ['$zukdaxWeb'],
  zukdax_audio_effect_play: function (id, path, loop, volume) {
    var context = zukdaxWeb.audio();
    var buffer = context && zukdaxWeb.buffer(UTF8ToString(path));
    // Before the first touch the browser plays nothing, and a sound not yet decoded is skipped:
    // heard late, it would no longer go with what it sounds for.
    if (!buffer || context.state !== 'running') return;
    var gain = context.createGain();
    gain.gain.value = volume;
    gain.connect(context.destination);
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(gain);
    var effect = { source: source, gain: gain, path: UTF8ToString(path), loop: !!loop, started: context.currentTime, offset: 0, buffer: buffer };
    source.onended = function () { if (zukdaxWeb.effects[id] === effect && effect.source === source) delete zukdaxWeb.effects[id]; };
    source.start();
    zukdaxWeb.effects[id] = effect;
  },

  zukdax_audio_effect__deps: ['$zukdaxWeb'],
  // What an effect does (id 0: every effect): 0 pause, 1 resume, 2 stop.
  zukdax_audio_effect: function (command, id) {
    var context = zukdaxWeb.audio();
    var ids = id ? [id] : Object.keys(zukdaxWeb.effects);
    ids.forEach(function (key) {
      var effect = zukdaxWeb.effects[key];
      if (!effect || !context) return;
      if (command === 0 && effect.source) {
        effect.offset += context.currentTime - effect.started;
        var source = effect.source; effect.source = null; source.stop();
      } else if (command === 1 && !effect.source) {
        var resumed = context.createBufferSource();
        resumed.buffer = effect.buffer; resumed.loop = effect.loop; resumed.connect(effect.gain);
        resumed.onended = function () { if (zukdaxWeb.effects[key] === effect && effect.source === resumed) delete zukdaxWeb.effects[key]; };
        resumed.start(0, effect.loop ? effect.offset % effect.buffer.duration : effect.offset);
        effect.started = context.currentTime; effect.source = resumed;
      } else if (command === 2) {
        if (effect.source) { var playing = effect.source; effect.source = null; playing.stop(); }
        delete zukdaxWeb.effects[key];
      }
    });
  },

  zukdax_audio_effects_volume__deps: ['$zukdaxWeb'],
  zukdax_audio_effects_volume: function (volume) {
    Object.keys(zukdaxWeb.effects).forEach(function (key) { zukdaxWeb.effects[key].gain.gain.value = volume; });
  },

  zukdax_audio_unload__deps: ['$zukdaxWeb'],
  zukdax_audio_unload: function (path) { delete zukdaxWeb.sounds[UTF8ToString(path)]; },

  // A page starts no programs: the C library's spawn fails as it does without the right.
  posix_spawnp: function () { return {{{ cDefine('ENOSYS') }}}; }
});
