# Puts assets/, the fonts and the flags beside the programs, which look for them there.
set(stage ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(MAKE_DIRECTORY ${stage}/fonts)

function(stage_font staged_name file_name)
    file(GLOB_RECURSE found /usr/share/fonts/${file_name} /usr/local/share/fonts/${file_name})
    if(NOT found)
        message(FATAL_ERROR "The font ${file_name} is not installed; ./run installs it.")
    endif()
    list(GET found 0 path)
    file(CREATE_LINK ${path} ${stage}/fonts/${staged_name} SYMBOLIC)
endfunction()

stage_font(regular.ttf Roboto-Medium.ttf)
stage_font(bold.ttf RobotoCondensed-Bold.ttf)
stage_font(heading.ttf RobotoCondensed-BoldItalic.ttf)
stage_font(chinese.ttc wqy-microhei.ttc)
stage_font(icons.ttf MaterialIcons-Regular.ttf)

find_path(FLAGS_FOLDER de.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
file(CREATE_LINK ${FLAGS_FOLDER} ${stage}/flags SYMBOLIC)

add_custom_target(stage_assets
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_SOURCE_DIR}/assets ${stage}/assets)
