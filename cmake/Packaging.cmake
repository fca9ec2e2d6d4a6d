# The Debian package (scripts/package.sh runs cpack -G DEB on the built tree): the editor and the
# command-line tool in bin, the Excel 97-2003 reader in libexec/quilllabel, the resources in
# share/quilllabel, the desktop entry, MIME type, icons, metainfo and the manual page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilllabel)
set(CPACK_PACKAGE_VENDOR TALVERO)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TALVERO QuillLabel <quilllabel@talvero.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label designer: design and print sheets of labels")
set(CPACK_PACKAGE_DESCRIPTION
  "QuillLabel designs and prints sheets of self-adhesive labels: text, field labels bound to a
data list (Access, Excel, OpenDocument, Paradox, dBase, SQLite, text), serial numbers,
barcodes, shapes, tables, word art and pictures, printed one record per label. The
command-line tool quilllabel-cli prints the same documents from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build's line tables stay in the build tree; the package's programs are a third the size.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quilllabel_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, found by dpkg-shlibdeps (dpkg-dev) ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what it cannot see: the metafile libraries loaded at run time (imaging/EmfToSvg.cpp,
# WmfToSvg.cpp), Qt's SQLite driver (a plugin), the Korean fonts the documents are drawn with
# and Qt's own Korean texts for its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libemf2svg1, libwmf-0.2-7, libqt6sql6-sqlite, fonts-nanum, qt6-translations-l10n")
# The SVG image and icon plugins draw the editor's icons; the platform plugins other than xcb
# and offscreen (Wayland); Qt's drivers for lists on database servers (PostgreSQL, MariaDB and
# MySQL, ODBC), plugins too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-qpa-plugins, libqt6sql6-psql, libqt6sql6-mysql, libqt6sql6-odbc")
include(CPack)
