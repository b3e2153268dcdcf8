# `cmake --install build/<preset> --prefix PREFIX` puts the game and its local backend in PREFIX/bin, and what they
# read in PREFIX/share/ringshot, where the game looks when there is nothing beside its bin/. The desktop finds it
# by the id below: its launcher, its entry in software centres, its icons at the sizes that icon themes hold, and its
# manual page. The id is the reverse of ringshot.invalid, a name that is reserved and so nobody else's.
include(GNUInstallDirs)
set(RINGSHOT_APP_ID invalid.ringshot.Ringshot)

install(TARGETS ringshot ringshot-backend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ringshot/assets)
install(DIRECTORY ${RINGSHOT_GENERATED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ringshot/generated)

install(FILES packaging/${RINGSHOT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${RINGSHOT_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${RINGSHOT_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${RINGSHOT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page says where the data went, which only the install knows: `--prefix` may move it.
install(CODE "
    set(PROJECT_VERSION ${PROJECT_VERSION})
    set(RINGSHOT_DATA_DIR \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ringshot)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/ringshot.6 ${CMAKE_BINARY_DIR}/packaging/ringshot.6 @ONLY)
    file(INSTALL ${CMAKE_BINARY_DIR}/packaging/ringshot.6 DESTINATION \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6)")

# The icons are the game's own drawing, as the window shows it, drawn at each size by the build.
set(RINGSHOT_ICON ${PROJECT_SOURCE_DIR}/assets/sprites/title/icon.svg)
set(RINGSHOT_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${RINGSHOT_ICONS_DIR}/512x512/apps/${RINGSHOT_APP_ID}.png
    COMMAND ringshot-icons ${RINGSHOT_ICON} ${RINGSHOT_APP_ID} ${RINGSHOT_ICONS_DIR}
    DEPENDS ringshot-icons ${RINGSHOT_ICON}
    COMMENT "Drawing the desktop's icons")
add_custom_target(ringshot_icons ALL DEPENDS ${RINGSHOT_ICONS_DIR}/512x512/apps/${RINGSHOT_APP_ID}.png)
install(DIRECTORY ${RINGSHOT_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${RINGSHOT_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${RINGSHOT_APP_ID}.svg)
