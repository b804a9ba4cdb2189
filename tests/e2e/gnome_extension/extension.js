// Test-only extension: hides the overview the shell starts in, and answers a
// test over D-Bus with the windows as the shell sees them, a virtual pointer
// and screenshots.
const { Clutter, Gio, GLib, Shell } = imports.gi;
const Main = imports.ui.main;

const kInterfaz = `
<node>
  <interface name="org.selvora.Pruebas">
    <method name="Ventanas"><arg type="s" direction="out"/></method>
    <method name="Mover"><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
    <method name="Boton"><arg type="b" direction="in"/></method>
    <method name="Captura"><arg type="s" direction="in"/></method>
  </interface>
</node>`;

class Pruebas {
    constructor() {
        const asiento = Clutter.get_default_backend().get_default_seat();
        this._raton = asiento.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    }

    // The work area, whether the overview is up, then one line per window
    // (its client area, without the title bar) from the bottom of the stack up.
    Ventanas() {
        const area = Main.layoutManager.getWorkAreaForMonitor(Main.layoutManager.primaryIndex);
        const lineas = [['area', area.x, area.y, area.width, area.height, Main.overview.visible].join('|')];
        const ventanas = global.get_window_actors().map(a => a.meta_window);
        for (const v of global.display.sort_windows_by_stacking(ventanas)) {
            const r = v.frame_rect_to_client_rect(v.get_frame_rect());
            lineas.push([v.get_title(), r.x, r.y, r.width, r.height, v.is_above(), v.is_skip_taskbar(),
                v.has_focus()].join('|'));
        }
        return lineas.join(';');
    }

    Mover(x, y) {
        this._raton.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
    }

    Boton(pulsado) {
        this._raton.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
            pulsado ? Clutter.ButtonState.PRESSED : Clutter.ButtonState.RELEASED);
    }

    CapturaAsync([ruta], invocacion) {
        const flujo = Gio.File.new_for_path(ruta).replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, flujo, (fotografo, resultado) => {
            try {
                fotografo.screenshot_finish(resultado);
                flujo.close(null);
                invocacion.return_value(null);
            } catch (e) {
                invocacion.return_error_literal(Gio.DBusError, Gio.DBusError.FAILED, String(e));
            }
        });
    }
}

class Extension {
    enable() {
        this._pruebas = new Pruebas();
        this._objeto = Gio.DBusExportedObject.wrapJSObject(kInterfaz, this._pruebas);
        this._objeto.export(Gio.DBus.session, '/org/selvora/Pruebas');
        // No notification banners over the windows under test.
        Main.messageTray.bannerBlocked = true;
        if (Main.layoutManager._startingUp)
            this._inicio = Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
    }

    disable() {
        if (this._inicio) Main.layoutManager.disconnect(this._inicio);
        Main.messageTray.bannerBlocked = false;
        this._objeto.unexport();
        this._objeto = null;
        this._pruebas = null;
    }
}

function init() {
    return new Extension();
}
