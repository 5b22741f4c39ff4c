# Renders assets/sounds/NAME.score to sounds/NAME.wav beside the programs. The synth tool is made of its own few
# sources and links no layer, so a change to the engine renders nothing again.

throng_sources(synth_sources src/art/sound)
add_executable(synth tools/synth/main.cpp src/engine/audio/wav.cpp ${synth_sources})
target_include_directories(synth PRIVATE src)
target_compile_options(synth PRIVATE ${THRONG_HOT_CODE})

set(instruments ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.txt)
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.score)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/sounds)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(sound ${PROJECT_BINARY_DIR}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${sound} COMMAND synth ${instruments} ${score} ${sound}
        DEPENDS synth ${instruments} ${score} COMMENT "Synthesising ${name}" VERBATIM)
    list(APPEND sound_files ${sound})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_files})

install(FILES ${sound_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/throng/sounds)
