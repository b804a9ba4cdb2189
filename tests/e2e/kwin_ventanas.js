// Loaded into KWin by kwin_sesion.sh: the work area, then every window from the
// bottom of the stack up, as KWin sees them. A script's print() reaches only
// KWin's log, so the text leaves as the argument of a D-Bus call that
// dbus-monitor reads; the call itself goes nowhere useful.
var area = workspace.clientArea(KWin.MaximizeArea, workspace.activeScreen, workspace.currentDesktop);
var lineas = [["area", area.x, area.y, area.width, area.height].join("|")];
var ventanas = workspace.clientList().slice().sort(function (a, b) {
    return a.stackingOrder - b.stackingOrder;
});
for (var i = 0; i < ventanas.length; ++i) {
    var v = ventanas[i];
    // KWin's scripts see only the frame; with no decoration plugin installed
    // (KWin comes here without its recommends) the frame is the client area.
    var r = v.frameGeometry;
    lineas.push([v.caption, r.x, r.y, r.width, r.height, v.keepAbove, v.skipTaskbar, v.active].join("|"));
}
callDBus("org.freedesktop.DBus", "/org/selvora/Pruebas", "org.selvora.Pruebas", "Ventanas",
         "@MARCA@;" + lineas.join(";"));
