# The iOS app bundle of the game target: Info.plist, the launch screen, the assets as bundle
# resources, and the UIKit side of haptics and the safe area.
function(pop_ios_bundle target)
  set(ios_dir ${PROJECT_SOURCE_DIR}/platform/ios)
  target_sources(${target} PRIVATE ${ios_dir}/LaunchScreen.storyboard ${PROJECT_SOURCE_DIR}/feedback/ios/AppleTaptic.mm
                                   ${PROJECT_SOURCE_DIR}/engine/platform/ios/UiKitSafeArea.mm)
  set_source_files_properties(${ios_dir}/LaunchScreen.storyboard PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
  foreach(asset IN LISTS assets)
    get_filename_component(folder ${asset} DIRECTORY)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/${asset})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${asset} PROPERTIES MACOSX_PACKAGE_LOCATION Resources/${folder})
  endforeach()
  set_target_properties(${target} PROPERTIES
    MACOSX_BUNDLE TRUE
    MACOSX_BUNDLE_INFO_PLIST ${ios_dir}/Info.plist
    MACOSX_BUNDLE_GUI_IDENTIFIER com.vantorel.poppuzzle
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY "1,2"
    XCODE_ATTRIBUTE_CLANG_ENABLE_OBJC_ARC YES)
  target_link_libraries(${target} PRIVATE "-framework UIKit" "-framework OpenGLES" "-framework AVFoundation"
                                          "-framework CoreHaptics" "-framework QuartzCore")
endfunction()
