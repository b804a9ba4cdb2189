"""Where the reference tables' numbers come from: the version of the Debian
package that computed them, for each table's header. Imported by the
generators in this folder."""

import subprocess


def version_paquete(paquete):
    """"paquete 1.2-3", the Debian package's version when dpkg knows it."""
    try:
        salida = subprocess.run(["dpkg-query", "-W", "-f=${Version}", paquete],
                                capture_output=True, text=True, check=True)
        return paquete + " " + salida.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return paquete + ": package version unknown"
