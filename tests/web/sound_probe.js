// What the page's Web Audio really does, watched from outside the game: each buffer the
// browser decodes is known by the size of the file it came from, each source started is
// kept (which sound, looping, from where, ended or not), and everything the page sends to
// the speakers also goes through an analyser, whose loudest sample tells sound from silence.
(() => {
  const probe = window.soundProbe = { sizes: new Map(), started: [], analysers: [] };
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = function (data, ...rest) {
    const size = data.byteLength;
    return decode.call(this, data, ...rest).then((buffer) => { probe.sizes.set(buffer, size); return buffer; });
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, offset, ...rest) {
    const entry = { bytes: probe.sizes.get(this.buffer) || 0, loop: this.loop, offset: offset || 0, ended: false };
    probe.started.push(entry);
    this.addEventListener('ended', () => { entry.ended = true; });
    return start.call(this, when, offset, ...rest);
  };
  const speakers = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'destination').get;
  Object.defineProperty(BaseAudioContext.prototype, 'destination', {
    configurable: true,
    get() {
      if (!this.probeTap) {
        this.probeTap = new GainNode(this);
        const analyser = new AnalyserNode(this, { fftSize: 2048 });
        this.probeTap.connect(speakers.call(this));
        this.probeTap.connect(analyser);
        probe.analysers.push(analyser);
      }
      return this.probeTap;
    },
  });
  probe.loudest = () => {
    let loudest = 0;
    for (const analyser of probe.analysers) {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      for (const sample of samples) loudest = Math.max(loudest, Math.abs(sample));
    }
    return loudest;
  };
  // The sources of one sound (by its file's size) started so far, and those still playing.
  probe.of = (bytes) => probe.started.filter((entry) => entry.bytes === bytes);
  probe.playing = (bytes) => probe.of(bytes).filter((entry) => !entry.ended);
})();
