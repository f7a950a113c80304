// The page's side of the browser build, run before the game's module starts: the command line from the
// page's address (?autoplay=1&profile becomes --autoplay 1 --profile), the data folder kept in the
// browser's IndexedDB (loaded before the game starts, written back whenever the game asks at a frame's
// end and when the page is hidden), and the moments the page and its test watch for.
(function () {
  // Written for the older JavaScript that this toolchain's optimiser reads.
  var dataFolder = '/data';
  var args = ['--data-dir', dataFolder, '--content-dir', '/content'];
  new URLSearchParams(window.location.search).forEach(function (value, name) {
    args.push('--' + name);
    if (value !== '') args.push(value);
  });
  Module.arguments = args;
  Module.marks = { tapped: null, ready: null, firstFrame: null, runEnded: false, persisted: 0, persistErrors: 0 };
  // Set by the page on the first tap: the game's frames wait for it (see WebBackend).
  Module.playing = false;

  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('saved-progress');
    FS.syncfs(true, function (error) {
      if (error) console.error('The saved progress could not be read from the browser storage: ' + error);
      removeRunDependency('saved-progress');
    });
  });

  // One copy at a time; writes that come while one runs are copied right after it.
  var copying = false;
  var again = false;
  Module.persistData = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        Module.marks.persistErrors++;
        console.error('The progress could not be written to the browser storage: ' + error +
                      ' (is the storage full, or the page in a private window?)');
      } else {
        Module.marks.persisted++;
      }
      if (again) {
        again = false;
        Module.persistData();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) Module.persistData();
  });

  Module.onFirstFrame = function () {
    Module.marks.firstFrame = performance.now();
    if (Module.onPageEvent) Module.onPageEvent('first-frame');
  };
  Module.onRunEnded = function () {
    Module.marks.runEnded = true;
    if (Module.onPageEvent) Module.onPageEvent('run-ended');
  };
})();
