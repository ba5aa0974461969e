#!/usr/bin/python3
"""A desktop portal that gives settings and nothing else, on the session bus
it is started on, so that a check can say what a desktop's settings are.

  fakeportal.py GROUP KEY TYPE VALUE [GROUP KEY TYPE VALUE ...]

e.g. `fakeportal.py org.freedesktop.appearance contrast u 1`. TYPE is a D-Bus
type (u, b, s, ...), VALUE as Python writes it (1, True, 'dark'). Read()
answers a value wrapped in one variant more, as the real portal does; a
setting it was not given is an error, as there. Runs until it is ended.
"""
import ast
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def main():
    args = sys.argv[1:]
    if not args or len(args) % 4:
        raise SystemExit(__doc__)
    settings = {}
    for i in range(0, len(args), 4):
        group, key, kind, value = args[i : i + 4]
        settings[(group, key)] = GLib.Variant(kind, ast.literal_eval(value))

    def call(connection, sender, path, interface, method, parameters, invocation):
        group, key = parameters.unpack()
        if (group, key) not in settings:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", f"no setting {group} {key}")
            return
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", settings[(group, key)]),)))

    def acquired(connection, name):
        print("fakeportal: on the bus", flush=True)

    def bus(connection, name):
        info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
        connection.register_object("/org/freedesktop/portal/desktop", info, call, lambda *a: GLib.Variant("u", 1), None)

    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                     bus, acquired, lambda *a: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
