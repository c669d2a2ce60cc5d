// The page's side of the platform's browser backend, linked into the game's script.
mergeInto(LibraryManager.library, {
  // SDL's sound calls these from its inline JavaScript, where the linker cannot see them.
  page_persist_if_changed__deps: ['$autoResumeAudioContext', '$dynCall'],
  page_persist_if_changed: function () {
    if (Module['persistIfChanged']) Module['persistIfChanged']();
  },
});
