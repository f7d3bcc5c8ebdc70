# Fills the read-only picture layer shipped beside the game: the game's own
# check loads every scene and prefab with its picture cache pointed here, so
# that the first run after installing reads finished pixels instead of
# rasterising every SVG and decoding every PNG. Run with -DGAME=... -DFOLDER=...
# A failing check does not fail the build: the layer is only a speed-up, and
# the check's own test reports broken data.
file(REMOVE_RECURSE "${FOLDER}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          "CHICKSTYLE_PICTURE_CACHE=${FOLDER}" CHICKSTYLE_PICTURE_SHIPPED=off
          "${GAME}" --check
  RESULT_VARIABLE result
  OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(WARNING "Shipped pictures: the game's check ended with ${result}; the layer may be incomplete")
endif()
