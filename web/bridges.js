// The page as the Java side: what GameActivity, YIVUtil, YivIntegratedAds and YivWebView
// do for the native core on a phone, done by the page for the program (hosts/web). Their
// answers come back through the same natives the Java side calls, between frames.
mergeInto(LibraryManager.library, {
  $zukdaxPage: {
    // Canvas pixels to the page's CSS pixels, over the canvas.
    place: function (element, x, y, width, height) {
      var canvas = Module.canvas, ratio = canvas.width / (canvas.clientWidth || canvas.width);
      var box = canvas.getBoundingClientRect();
      element.style.position = 'fixed';
      element.style.left = (box.left + x / ratio) + 'px';
      element.style.top = (box.top + y / ratio) + 'px';
      element.style.width = (width / ratio) + 'px';
      element.style.height = (height / ratio) + 'px';
    },
    later: function (work) { setTimeout(work, 0); },
    banner: null,
    bannerArea: null,
    adsOff: false,
    help: null,
    helpArea: null,
    // The overlays follow the canvas when the page is resized or turned.
    replace: function () {
      if (zukdaxPage.help) zukdaxPage.place.apply(null, [zukdaxPage.help].concat(zukdaxPage.helpArea));
      if (zukdaxPage.banner) zukdaxPage.place.apply(null, [zukdaxPage.banner].concat(zukdaxPage.bannerArea));
    }
  },
  $zukdaxPage__postset: 'addEventListener("resize", function () { zukdaxPage.replace(); });',

  // The game's stored integers: in the browser's local storage, or, while it refuses them
  // (private browsing, storage full), in memory for this page only.
  $zukdaxStore: {
    key: function (name) { return 'zukdax.' + name; },
    memory: {},
    set: function (name, value) {
      try {
        localStorage.setItem(zukdaxStore.key(name), String(value));
        delete zukdaxStore.memory[name];
      } catch (e) {
        zukdaxStore.memory[name] = value;
      }
    },
    get: function (name, defaultValue) {
      if (name in zukdaxStore.memory) return zukdaxStore.memory[name];
      var stored = null;
      try { stored = localStorage.getItem(zukdaxStore.key(name)); } catch (e) {}
      if (stored === null || !/^-?\d+$/.test(stored)) return defaultValue;
      return parseInt(stored, 10) | 0;
    }
  },

  zukdax_page_configuration__deps: ['$zukdaxPage'],
  zukdax_page_configuration: function () {
    var version = Module.zukdaxVersion || '1.0';
    var pointer = _malloc(lengthBytesUTF8(version) + 1);
    stringToUTF8(version, pointer, lengthBytesUTF8(version) + 1);
    _zukdax_readVersionNumber(pointer);
    _free(pointer);
    _zukdax_isScreenOnAndUnlocked(document.visibilityState !== 'hidden');
  },

  zukdax_page_set_int__deps: ['$zukdaxStore'],
  zukdax_page_set_int: function (key, value) { zukdaxStore.set(UTF8ToString(key), value); },

  zukdax_page_get_int__deps: ['$zukdaxStore'],
  zukdax_page_get_int: function (key, defaultValue) { return zukdaxStore.get(UTF8ToString(key), defaultValue); },

  // The game has ended the application: the page says so (Module.zukdaxEnded).
  zukdax_page_ended: function () { if (Module.zukdaxEnded) Module.zukdaxEnded(); },

  zukdax_page_asset_folders: function () {
    var text = (Module.zukdaxManifest ? Module.zukdaxManifest.folders : []).join('\n');
    var size = lengthBytesUTF8(text) + 1, pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  },

  zukdax_page_ads_init: function (sdk) { out('Page advertisements: SDK ' + sdk + ' initialised (placeholders)'); },

  zukdax_page_ads_banner__deps: ['$zukdaxPage'],
  zukdax_page_ads_banner: function (x, y, width, height, adUnit) {
    if (zukdaxPage.adsOff) return;
    if (!zukdaxPage.banner) {
      zukdaxPage.banner = document.createElement('div');
      zukdaxPage.banner.className = 'zukdax-ad';
      document.body.appendChild(zukdaxPage.banner);
    }
    zukdaxPage.banner.textContent = 'Advertisement ' + UTF8ToString(adUnit);
    zukdaxPage.bannerArea = [x, y, width, height];
    zukdaxPage.place(zukdaxPage.banner, x, y, width, height);
  },

  zukdax_page_ads_move__deps: ['$zukdaxPage'],
  zukdax_page_ads_move: function (x, y, width, height) {
    if (!zukdaxPage.banner) return;
    zukdaxPage.bannerArea = [x, y, width, height];
    zukdaxPage.place(zukdaxPage.banner, x, y, width, height);
  },

  zukdax_page_ads_interstitial__deps: ['$zukdaxPage'],
  zukdax_page_ads_interstitial: function () {
    if (zukdaxPage.adsOff) { zukdaxPage.later(_zukdax_OnAdFailed); return; }
    // A placeholder that covers the page until it is closed, by a tap or by a handset's
    // select or back key (a player with keys only has no other way); closing it is its end.
    var cover = document.createElement('div');
    cover.className = 'zukdax-interstitial';
    cover.textContent = 'Advertisement (tap or press Enter to close)';
    function close() {
      cover.remove();
      removeEventListener('keydown', onKey, true);
      zukdaxPage.later(_zukdax_OnAdFailed);
    }
    function onKey(event) { if (event.key === 'Enter' || event.key === ' ' || event.key === 'Escape') close(); }
    cover.addEventListener('click', close);
    addEventListener('keydown', onKey, true);
    document.body.appendChild(cover);
  },

  zukdax_page_ads_visible__deps: ['$zukdaxPage'],
  zukdax_page_ads_visible: function (visible) {
    if (zukdaxPage.banner) zukdaxPage.banner.style.visibility = visible ? 'visible' : 'hidden';
  },

  zukdax_page_ads_remove__deps: ['$zukdaxPage'],
  zukdax_page_ads_remove: function () {
    if (zukdaxPage.banner) zukdaxPage.banner.remove();
    zukdaxPage.banner = null;
  },

  zukdax_page_ads_disable__deps: ['$zukdaxPage', 'zukdax_page_ads_remove'],
  zukdax_page_ads_disable: function () { _zukdax_page_ads_remove(); zukdaxPage.adsOff = true; },

  zukdax_page_webview_open__deps: ['$zukdaxPage', 'zukdax_page_webview_remove'],
  zukdax_page_webview_open: function (x, y, width, height, address) {
    _zukdax_page_webview_remove();
    var page = UTF8ToString(address).replace(/^file:\/\/\/android_asset\//, 'assets/');
    var frame = document.createElement('iframe');
    frame.className = 'zukdax-help';
    frame.addEventListener('load', function () { _zukdax_OnHelpInitialized(); }, { once: true });
    frame.src = page;
    zukdaxPage.help = frame;
    zukdaxPage.helpArea = [x, y, width, height];
    zukdaxPage.place(frame, x, y, width, height);
    document.body.appendChild(frame);
  },

  zukdax_page_webview_remove__deps: ['$zukdaxPage'],
  zukdax_page_webview_remove: function () {
    if (zukdaxPage.help) zukdaxPage.help.remove();
    zukdaxPage.help = null;
  },

  zukdax_page_webview_scroll__deps: ['$zukdaxPage'],
  zukdax_page_webview_scroll: function (direction) {
    var frame = zukdaxPage.help;
    if (!frame || (direction !== 1 && direction !== 2) || !frame.contentWindow) return;
    var step = Math.max(1, frame.clientHeight / 4);
    frame.contentWindow.scrollBy(0, direction === 1 ? -step : step);
  }
});
