<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Inputs</name>
    <message>
        <source>%1, untere Grenze</source>
        <extracomment>%1 is an input&apos;s name, &quot;min. Einsatztiefe [m]&quot;.</extracomment>
        <translation>%1, lower bound</translation>
    </message>
    <message>
        <source>%1, obere Grenze</source>
        <translation>%1, upper bound</translation>
    </message>
    <message>
        <source>Schieberegler für %1; Pfeiltasten ändern um %2, Bild-Tasten um das Doppelte.</source>
        <extracomment>%1 is what the slider sets (&quot;die größte Tiefe des Tauchgangs&quot;), %2 one arrow key&apos;s step (&quot;einen Meter&quot;).</extracomment>
        <translation>Slider for %1; the arrow keys change it by %2, Page Up and Page Down by twice that.</translation>
    </message>
    <message>
        <source>Untere Grenze des Schiebereglers für %1.</source>
        <translation>Lower bound of the slider for %1.</translation>
    </message>
    <message>
        <source>Obere Grenze des Schiebereglers für %1.</source>
        <translation>Upper bound of the slider for %1.</translation>
    </message>
    <message>
        <source>min. Einsatztiefe [m]</source>
        <translation>min. depth [m]</translation>
    </message>
    <message>
        <source>die geringste Tiefe des Tauchgangs</source>
        <translation>the shallowest depth of the dive</translation>
    </message>
    <message>
        <source>einen Meter</source>
        <translation>one metre</translation>
    </message>
    <message>
        <source>max. Einsatztiefe [m]</source>
        <translation>max. depth [m]</translation>
    </message>
    <message>
        <source>die größte Tiefe des Tauchgangs</source>
        <translation>the greatest depth of the dive</translation>
    </message>
    <message>
        <source>min. O2 Verbrauch [l/min]</source>
        <translation>min. O2 uptake [l/min]</translation>
    </message>
    <message>
        <source>den geringsten eigenen O2-Verbrauch</source>
        <translation>your lowest O2 consumption</translation>
    </message>
    <message>
        <source>0,1 l/min</source>
        <translation>0.1 l/min</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch [l/min]</source>
        <translation>max. O2 uptake [l/min]</translation>
    </message>
    <message>
        <source>den höchsten eigenen O2-Verbrauch</source>
        <translation>your highest O2 consumption</translation>
    </message>
    <message>
        <source>min. tolerierter pO2 [bar]</source>
        <translation>min. tolerated pO2 [bar]</translation>
    </message>
    <message>
        <source>den geringsten tolerierten O2-Partialdruck im Loop</source>
        <translation>the lowest O2 partial pressure you tolerate in the loop</translation>
    </message>
    <message>
        <source>0,1 bar</source>
        <translation>0.1 bar</translation>
    </message>
    <message>
        <source>max. tolerierter pO2 [bar]</source>
        <translation>max. tolerated pO2 [bar]</translation>
    </message>
    <message>
        <source>den höchsten tolerierten O2-Partialdruck im Loop</source>
        <translation>the highest O2 partial pressure you tolerate in the loop</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nivalor für aktive SCR</source>
        <translation>Nivalor for active SCR</translation>
    </message>
    <message>
        <source>(mit konstanter Massenstromdosierung)    </source>
        <extracomment>The window has always ended it with four blanks.</extracomment>
        <translation>(with constant mass flow dosing)    </translation>
    </message>
    <message>
        <source>Ein Programm des Nivalor-Projekts</source>
        <translation>A program of the Nivalor project</translation>
    </message>
    <message>
        <source>TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!</source>
        <translation>TEST VERSION, use without warranty and at your own risk!</translation>
    </message>
    <message>
        <source>Dosierung [l/min]:</source>
        <extracomment>The caption of the dosing flow&apos;s result field, no wider than the German.</extracomment>
        <translation>Flow [l/min]:</translation>
    </message>
    <message>
        <source> %O2 Dosiergas [%]:</source>
        <extracomment>The caption of the dosing gas&apos;s result field (its O2 percentage), no wider than the German.</extracomment>
        <translation> %O2 of the gas [%]:</translation>
    </message>
    <message>
        <source>EAD : </source>
        <translation>EAD : </translation>
    </message>
    <message>
        <source>Startwerte</source>
        <extracomment>The button that puts back the start values; it is 73 pixels wide.</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Dosierung [l/min]</source>
        <translation>Dosing flow [l/min]</translation>
    </message>
    <message>
        <source>O2-Anteil des Dosiergases [%]</source>
        <translation>O2 fraction of the dosing gas [%]</translation>
    </message>
    <message>
        <source>Ergebnis: der konstante Dosierfluss in Litern pro Minute.</source>
        <translation>Result: the constant dosing flow in litres per minute.</translation>
    </message>
    <message>
        <source>Ergebnis: der O2-Anteil des Dosiergases in Prozent.</source>
        <translation>Result: the O2 fraction of the dosing gas in per cent.</translation>
    </message>
    <message>
        <source>EAD min: die äquivalente Lufttiefe an der max. Einsatztiefe von %1 m beim geringsten O2-Verbrauch (%2 l/min).</source>
        <extracomment>%1 is the maximum depth in metres, %2 the consumption in l/min.</extracomment>
        <translation>EAD min: the equivalent air depth at the max. depth of %1 m at the lowest O2 consumption (%2 l/min).</translation>
    </message>
    <message>
        <source>EAD max: die äquivalente Lufttiefe an der max. Einsatztiefe von %1 m beim höchsten O2-Verbrauch (%2 l/min).</source>
        <translation>EAD max: the equivalent air depth at the max. depth of %1 m at the highest O2 consumption (%2 l/min).</translation>
    </message>
    <message>
        <source>von Hand geändert, kein berechnetes Ergebnis</source>
        <translation>changed by hand, no calculated result</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Nivalor %1

Gasplanung für ein aktives halbgeschlossenes Kreislaufgerät (SCR) mit konstanter Massenstromdosierung.

Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede Gewährleistung.

%2</source>
        <extracomment>&quot;Über Nivalor&quot;: %1 is the version, %2 the safety note.</extracomment>
        <translation>Nivalor %1

Gas planning for an active semi-closed rebreather (SCR) with constant mass flow dosing.

Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Without any warranty.

%2</translation>
    </message>
    <message>
        <source>Warnungen und Hinweise</source>
        <translation>Warnings and notices</translation>
    </message>
    <message>
        <source>Keine Warnungen und keine Hinweise: Die Planung hält.</source>
        <translation>No warnings and no notices: the plan holds.</translation>
    </message>
    <message>
        <source>Zum Feld „%1“: %2</source>
        <extracomment>%1 is the field&apos;s name, %2 why it is marked.</extracomment>
        <translation>Field “%1”: %2</translation>
    </message>
    <message>
        <source>Ausrüstung prüfen…</source>
        <translation>Check setup…</translation>
    </message>
    <message>
        <source>Diagramm…</source>
        <translation>Chart…</translation>
    </message>
    <message>
        <source>Warnungen und Hinweise…</source>
        <translation>Warnings and notices…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Druckvorschau…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Über Nivalor</source>
        <translation>About Nivalor</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>It saves as PDF, SVG or PNG; the menu has always named the PDF.</extracomment>
        <translation>Save as PDF…</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Nivalor braucht eine grafische Sitzung (X11 oder Wayland), hier ist keine erreichbar; für Rechnungen ohne Fenster: nivalor-calc</source>
        <translation>Nivalor needs a graphical session (X11 or Wayland), and none can be reached here; for calculations without a window: nivalor-calc</translation>
    </message>
    <message>
        <source>Aufruf: nivalor [--check] [--chart] [--help] [--version]

Nivalor plant das Gas für ein aktives SCR mit konstanter Massenstromdosierung:
Dosierung und O2-Anteil des Dosiergases für Tiefe, O2-Verbrauch und tolerierten
pO2 im Loop.

  --check       öffnet zusätzlich &quot;Ausrüstung prüfen&quot; (auch Strg+K oder das
                Kontextmenü des Fensters)
  --chart       öffnet zusätzlich das &quot;Diagramm&quot; (auch Strg+D)
  --help        diese Hilfe
  --version     die Version

Im Kontextmenü auch: Drucken… (Strg+P), Als PDF speichern… (Strg+Umschalt+S).
Rechnungen ohne Fenster: nivalor-calc. Nur eine Planungshilfe: kein Ersatz für
Ausbildung und die Grenzen des Geräteherstellers.
</source>
        <extracomment>nivalor --help; the options themselves stay as they are.</extracomment>
        <translation>Usage: nivalor [--check] [--chart] [--help] [--version]

Nivalor plans the gas for an active SCR with constant mass flow dosing: the
dosing flow and the O2 fraction of the dosing gas for the depth, the O2
consumption and the tolerated pO2 in the loop.

  --check       opens &quot;Check setup&quot; too (also Ctrl+K or the window&apos;s
                context menu)
  --chart       opens the &quot;Chart&quot; too (also Ctrl+D)
  --help        this help
  --version     the version

In the context menu too: Print… (Ctrl+P), Save as PDF… (Ctrl+Shift+S).
Calculations without a window: nivalor-calc. A planning aid only: no substitute
for training and the limits of the unit&apos;s manufacturer.
</translation>
    </message>
</context>
</TS>
