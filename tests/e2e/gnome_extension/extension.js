// Test-only extension: hides the overview the shell starts in, and answers a
// test over D-Bus with the windows as the shell sees them, the tray icons of
// the top bar and their menus, the notifications the shell holds and the
// banner it shows, a virtual pointer and screenshots.
const { Clutter, Gio, GLib, Shell } = imports.gi;
const Main = imports.ui.main;
const MessageTray = imports.ui.messageTray;

const kInterfaz = `
<node>
  <interface name="org.selvora.Pruebas">
    <method name="Ventanas"><arg type="s" direction="out"/></method>
    <method name="Mover"><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
    <method name="Boton"><arg type="b" direction="in"/></method>
    <method name="Clic"><arg type="u" direction="in"/></method>
    <method name="Captura"><arg type="s" direction="in"/></method>
    <method name="Indicador"><arg type="s" direction="in"/><arg type="s" direction="out"/></method>
    <method name="Menu"><arg type="s" direction="in"/><arg type="s" direction="out"/></method>
    <method name="Minimizada"><arg type="s" direction="in"/><arg type="s" direction="out"/></method>
    <method name="Notificaciones"><arg type="s" direction="out"/></method>
    <method name="Banner"><arg type="s" direction="out"/></method>
    <method name="PermitirBanners"><arg type="b" direction="in"/></method>
    <method name="QuitarNotificaciones"/>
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

    // Whether the topmost window titled `titulo` is minimised: "true" or
    // "false", or "" when there is none.
    Minimizada(titulo) {
        const ventanas = global.get_window_actors().map(a => a.meta_window).filter(v => v.get_title() === titulo);
        const v = global.display.sort_windows_by_stacking(ventanas).pop();
        return v ? String(v.minimized) : '';
    }

    // The top bar's tray button (AppIndicator) of the StatusNotifierItem
    // whose Id or Title is `nombre`, if it is there.
    _boton(nombre) {
        return Object.values(Main.panel.statusArea).find(b => b && b._indicator &&
            (b._indicator.id === nombre || b._indicator.title === nombre));
    }

    // Where that button is on the screen, and its picture inside it:
    // "x|y|width|height|x|y|width|height"; empty while it is not shown.
    Indicador(nombre) {
        const boton = this._boton(nombre);
        if (!boton || !boton.is_mapped())
            return '';
        const rectangulo = actor => {
            const [x, y] = actor.get_transformed_position();
            const [ancho, alto] = actor.get_transformed_size();
            return [x, y, ancho, alto].map(Math.round);
        };
        return [...rectangulo(boton), ...rectangulo(boton.icon ?? boton)].join('|');
    }

    // That button's menu: "open" or "closed" and how many items it holds (none
    // until the item's own menu has been read over D-Bus), then one line per
    // labelled item shown, "label|x|y|width|height", top down.
    Menu(nombre) {
        const boton = this._boton(nombre);
        if (!boton || !boton.menu)
            return '';
        const lineas = [[boton.menu.isOpen ? 'open' : 'closed', boton.menu.numMenuItems].join('|')];
        for (const item of boton.menu._getMenuItems()) {
            if (!item.is_mapped() || !item.label || !item.label.text)
                continue;
            const [x, y] = item.get_transformed_position();
            const [ancho, alto] = item.get_transformed_size();
            lineas.push([item.label.text, ...[x, y, ancho, alto].map(Math.round)].join('|'));
        }
        return lineas.join(';');
    }

    // Every notification in the shell's message list, oldest source first:
    // "source title|desktop entry|title|body" each, the desktop entry
    // being the .desktop file the shell tied the source to, or empty.
    Notificaciones() {
        const lineas = [];
        for (const fuente of Main.messageTray.getSources()) {
            const entrada = fuente.app?.get_id() ?? '';
            for (const n of fuente.notifications)
                lineas.push([fuente.title, entrada, n.title, n.bannerBodyText ?? ''].join('|'));
        }
        return lineas.join(';');
    }

    // The notification banner on the screen, as the shell draws it:
    // "x|y|width|height|title|body", its texts read off its own labels;
    // empty while none is shown or it is still sliding in or out.
    Banner() {
        const bandeja = Main.messageTray;
        const banner = bandeja._banner;
        if (!banner || bandeja._notificationState !== MessageTray.State.SHOWN || !banner.is_mapped())
            return '';
        const [x, y] = banner.get_transformed_position();
        const [ancho, alto] = banner.get_transformed_size();
        return [...[x, y, ancho, alto].map(Math.round), banner.titleLabel.clutter_text.text,
            banner.bodyLabel.clutter_text.text].join('|');
    }

    // Banners are held back while windows are under test; a test of the
    // notifications lets them through.
    PermitirBanners(permitidos) {
        Main.messageTray.bannerBlocked = !permitidos;
    }

    // Dismisses every notification the shell holds, such as its own at
    // start ("Logged in as a privileged user"), which would otherwise come
    // first in the banner.
    QuitarNotificaciones() {
        for (const fuente of Main.messageTray.getSources())
            fuente.destroy(MessageTray.NotificationDestroyedReason.DISMISSED);
    }

    Mover(x, y) {
        this._raton.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
    }

    Boton(pulsado) {
        this._raton.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
            pulsado ? Clutter.ButtonState.PRESSED : Clutter.ButtonState.RELEASED);
    }

    // `veces` clicks of the primary button where the pointer is, a press or
    // a release every 60 ms, timed here rather than by the caller so that a
    // double click stays one however slow the calls over the bus are. Returns
    // after the last release.
    ClicAsync([veces], invocacion) {
        let cambios = 0;
        const paso = () => {
            if (cambios === 2 * veces) {
                invocacion.return_value(null);
                return GLib.SOURCE_REMOVE;
            }
            this.Boton(cambios % 2 === 0);
            cambios++;
            return GLib.SOURCE_CONTINUE;
        };
        if (paso() === GLib.SOURCE_CONTINUE)
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, 60, paso);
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
