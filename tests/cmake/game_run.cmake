# Script-mode runs of the game itself: a fresh data folder and the environment of a run drawn
# offscreen, silent, in a 540 x 960 window, over the packaged content.
function(game_run_env data content)
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(ENV{SDL_AUDIODRIVER} dummy)
  set(ENV{MOPLI_DATA_DIR} ${data})
  set(ENV{MOPLI_CONTENT} ${content})
  set(ENV{MOPLI_WINDOW} 540x960)
  # The GL driver's own allocations outlive the run (the screenshot tests skip the same check).
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
endfunction()
