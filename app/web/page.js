// The page side of the browser build: the command line from the address, the data folder kept in
// IndexedDB, the SVG art drawn by the browser, sharing, sound on the first touch and a capped pixel ratio.
Module.frostova = Module.frostova || {};

(function () {
  const f = Module.frostova;

  // Phones report ratios of 3 and more; past 2 the pixels cost frames and show no more detail.
  const kMaxPixelRatio = 2;
  const realRatio = window.devicePixelRatio || 1;
  Object.defineProperty(window, 'devicePixelRatio', { get: () => Math.min(realRatio, kMaxPixelRatio) });

  // ?autoplay&levels=N&seed=S&mistakes=P does what the app's options do.
  const query = new URLSearchParams(window.location.search);
  const args = ['--data-dir', '/data', '--size', `${Math.round(Math.min(innerWidth, innerHeight * 9 / 16))}x${innerHeight}`];
  if (query.has('autoplay')) args.push('--autoplay');
  const valued = { levels: '--levels', seed: '--seed', mistakes: '--autoplay-mistakes', 'fixed-dt': '--fixed-dt',
                   scene: '--scene', demo: '--demo', 'render-scale': '--render-scale' };
  Object.keys(valued).forEach((key) => {
    if (query.get(key)) args.push(valued[key], query.get(key));
  });
  if (query.has('mute')) args.push('--mute');
  if (query.has('autoplay') && query.has('share')) args.push('--autoplay-shares');
  Module.arguments = args;

  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  // The last frame's saves come after the last per-frame copy: copy once more on the way out.
  Module.onExit = (code) => {
    console.log(`frostova: exited with code ${code}`);
    f.storage.sync();
  };
  Module.setStatus = (text) => {
    const status = document.getElementById('status');
    if (status) status.textContent = text;
  };
  Module.monitorRunDependencies = (left) => {
    if (left === 0) Module.setStatus('');
  };

  // --- The data folder on IndexedDB: read back before the game starts, written after each save.
  f.storage = {
    busy: false,
    again: false,
    sync() {
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      FS.syncfs(false, (error) => {
        this.busy = false;
        if (error) console.warn(`frostova: saving to IndexedDB failed: ${error}`);
        else console.log('frostova: storage synced');
        if (this.again) {
          this.again = false;
          this.sync();
        }
      });
    },
  };

  // --- SVG art: the browser decodes each drawing once; a canvas draws it at any size on demand.
  f.svg = {
    entries: [null],
    decoded: new Map(), // SVG text -> decoded image
    canvas: null,
    decode(text) {
      const image = new Image();
      const url = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
      const done = new Promise((resolve) => {
        image.onload = image.onerror = () => {
          URL.revokeObjectURL(url);
          resolve();
        };
      });
      image.src = url;
      const entry = { image, ready: false };
      done.then(() => { entry.ready = image.naturalWidth > 0 || image.complete; });
      this.decoded.set(text, entry);
      return done;
    },
    open(text) {
      if (!this.decoded.has(text)) this.decode(text);
      this.entries.push(this.decoded.get(text));
      return this.entries.length - 1;
    },
    draw(handle, width, height, out) {
      const entry = this.entries[handle];
      if (!entry || !entry.ready) return 0;
      if (!this.canvas) this.canvas = document.createElement('canvas');
      const c = this.canvas;
      if (c.width < width) c.width = width;
      if (c.height < height) c.height = height;
      const g = c.getContext('2d', { willReadFrequently: true });
      g.clearRect(0, 0, width, height);
      g.drawImage(entry.image, 0, 0, width, height);
      HEAPU8.set(g.getImageData(0, 0, width, height).data, out);
      return 1;
    },
    close(handle) {
      this.entries[handle] = null;
    },
  };

  // --- Share: the Web Share API with the file where the browser has it, else a download.
  f.share = (id, bytes, name, title, text) => {
    const answer = (result, target) => Module.ccall('frostova_share_answer', null, ['number', 'number', 'string'],
                                                    [id, result, target]);
    const file = new File([bytes], name, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title, text }).then(
        () => answer(0, 'Web Share'),
        (error) => answer(error && error.name === 'AbortError' ? 1 : 2, ''));
      return;
    }
    try {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      setTimeout(() => answer(0, 'download'), 0);
    } catch (error) {
      setTimeout(() => answer(2, ''), 0);
    }
  };

  // --- Sound: browsers keep audio suspended until a gesture; resume it on the first touch or click.
  const audioContexts = () => {
    if (typeof AL === 'undefined' || !AL.contexts) return [];
    return Object.keys(AL.contexts).map((id) => AL.contexts[id].audioCtx).filter((ctx) => ctx);
  };
  const unlock = () => {
    audioContexts().forEach((ctx) => {
      if (ctx.state !== 'running') ctx.resume();
    });
  };
  f.audioStates = () => audioContexts().map((ctx) => ctx.state);
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach((type) => {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('frostova-storage');
    FS.syncfs(true, (error) => {
      if (error) console.warn(`frostova: reading IndexedDB failed: ${error}`);
      removeRunDependency('frostova-storage');
    });
  });
  // The UI art is decoded before the first frame, so no icon pops in and particles get their sprites.
  Module.preRun.push(() => {
    addRunDependency('frostova-svg');
    const wait = () => {
      if (!FS.analyzePath('/assets/ui').exists) return setTimeout(wait, 10); // package still loading
      const files = FS.readdir('/assets/ui').filter((name) => name.endsWith('.svg'));
      const loads = files.map((name) => f.svg.decode(FS.readFile(`/assets/ui/${name}`, { encoding: 'utf8' })));
      Promise.all(loads).then(() => removeRunDependency('frostova-svg'));
    };
    wait();
  });
})();
