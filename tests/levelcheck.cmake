# The checker itself, on a broken level in a content folder of its own: it must exit non-zero
# and report each fault on its own line. Run in script mode by the test below.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${CHECKER} ${FIXTURE}/levels RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the checker passed a broken level:\n${out}")
  endif()
  foreach(line IN LISTS EXPECTED)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing report \"${line}\" in:\n${out}")
    endif()
  endforeach()
  return()
endif()

# Content check: every level file of the packaged content must pass the level checker.
add_test(NAME content_levels COMMAND mopli_levelcheck ${CMAKE_SOURCE_DIR}/content/levels)

set(LEVELCHECK_FIXTURE ${CMAKE_BINARY_DIR}/levelcheck_fixture)
file(MAKE_DIRECTORY ${LEVELCHECK_FIXTURE}/assets/img ${LEVELCHECK_FIXTURE}/assets/sfx)
file(COPY ${CMAKE_SOURCE_DIR}/content/assets/img/dirt_dust.png ${CMAKE_SOURCE_DIR}/content/assets/img/can.png
     ${CMAKE_SOURCE_DIR}/content/assets/img/noise.png DESTINATION ${LEVELCHECK_FIXTURE}/assets/img)
file(WRITE ${LEVELCHECK_FIXTURE}/assets/sfx/cloth_wood_loop.wav "")
file(WRITE ${LEVELCHECK_FIXTURE}/assets/sfx/pick_paper_0.wav "")
file(WRITE ${LEVELCHECK_FIXTURE}/levels/level99.json [=[
{"world": [1080, 1920], "background": "room_gone", "title": "Phòng", "tools": ["hand", "cloth"],
 "zones": [{"id": "a", "name": "A", "marker": [100, 100], "view": [0, 0, 500, 500], "material": "stone"},
           {"id": "b", "name": "B", "marker": [200, 200], "view": [0, 0, 500, 500]},
           {"id": "c", "name": "C", "marker": [900, 1500], "view": [600, 1200, 400, 600]}],
 "props": [],
 "layers": [{"id": "dust", "zone": "a", "tex": "dirt_dust", "world_rect": [10, 10, 200, 200],
             "tools": ["vacuum"], "hidden": true, "locked_by": "can"},
            {"id": "wet", "zone": "c", "tex": "dirt_dust", "world_rect": [0, 0, 100, 100], "needs_wet": true,
             "density": 0.1},
            {"id": "corner", "zone": "c", "tex": "dirt_dust", "world_rect": [610, 1750, 60, 40]}],
 "items": [{"id": "can", "tex": "can", "width": 60, "pos": [800, 300], "zone": "a", "target": "bin",
            "name": "Lon", "material": "tin"},
           {"id": "low", "tex": "can", "width": 60, "pos": [617, 1771], "zone": "c", "target": "bin", "name": "Lon"},
           {"id": "cup", "tex": "can", "width": 60, "pos": [800, 1400], "zone": "c", "target": "basin", "name": "Cốc"}],
 "collectibles": [{"id": "col_nothing", "under": "can"}]}
]=])
# A well-formed level that the auto-play bot cannot finish, with a layer too faint to hold dirt.
file(WRITE ${LEVELCHECK_FIXTURE}/levels/level04.json [=[
{"world": [1080, 1920], "background": "dirt_dust", "title": "Phòng", "tools": ["spray", "cloth"], "drop": [],
 "zones": [{"id": "a", "name": "A", "marker": [100, 100], "view": [0, 0, 400, 400]}],
 "props": [], "items": [],
 "layers": [{"id": "hard", "zone": "a", "tex": "dirt_dust", "world_rect": [0, 0, 200, 200], "hardness": 40,
             "needs_wet": true},
            {"id": "faint", "zone": "a", "tex": "dirt_dust", "world_rect": [200, 200, 100, 100], "density": 0.05}]}
]=])
add_test(NAME levelcheck_reports_faults
  COMMAND ${CMAKE_COMMAND} -DCHECKER=$<TARGET_FILE:mopli_levelcheck> -DFIXTURE=${LEVELCHECK_FIXTURE}
    "-DEXPECTED=(file): \"level99\" is not a level of the catalogue;background: missing picture \"room_gone\";zones[a].material: no sound \"cloth_stone_loop\";items[can].material: no sound \"pick_tin\";drop[bin].tex: missing picture \"bin\";collectibles[col_nothing]: unknown collectible;collectibles[col_nothing]: missing picture;collectibles[col_nothing].under: item \"can\" is too small;layers[dust].tools: tool \"vacuum\" is not on the level's toolbar;layers[dust].hidden: germs need \"uv\";layers[wet].needs_wet: needs \"spray\";layers[dust].locked_by: no item of zone \"a\" reveals;layers[wet].zone: the layer lies outside the zone's view;level04.json: layers[faint].tex: starts without any dirt;level04.json: zones[a]: the auto-play bot leaves layer \"hard\";items[can].pos: outside the view of its zone;zones[b]: the zone holds no layer and no item;items[low].pos: behind the drop target \"bin\" in focus mode;zones[b].marker: closer than 300 px to the marker of zone \"a\";zones[c]: the drop target \"bin\" covers layer \"corner\";zones[c]: the drop target \"basin\" covers layer \"corner\""
    -P ${CMAKE_CURRENT_LIST_FILE})
