// Runtime functions that SDL's audio calls from its inline JavaScript, where the linker cannot
// see them: the sound device's callbacks, and its audio context resumed on the player's first
// touch, click or key (browsers start sound only then).
mergeInto(LibraryManager.library, {
  hub_sound_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  hub_sound_needs: function () {},
});
