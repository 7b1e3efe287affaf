<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Calc</name>
    <message>
        <source>%1 (Startwert %2)</source>
        <extracomment>An input of nivalor-calc&apos;s help: its name and its start value.</extracomment>
        <translation>%1 (start value %2)</translation>
    </message>
    <message>
        <source>Aufruf:</source>
        <extracomment>The help&apos;s first word; the lines after it are indented to its width.</extracomment>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>DATEI</source>
        <extracomment>The metavariable of --chart and --card.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>WARNUNG, diese Planung taugt nicht zum Tauchen:</source>
        <translation>WARNING, do not dive this plan:</translation>
    </message>
    <message>
        <source>HINWEIS, diese Planung braucht Aufmerksamkeit:</source>
        <translation>NOTICE, this plan needs attention:</translation>
    </message>
    <message>
        <source>pO2 im Loop:</source>
        <translation>Loop pO2:</translation>
    </message>
    <message>
        <source> (Standard: nicht geprüft)</source>
        <translation> (default: not checked)</translation>
    </message>
    <message>
        <source> (Standard %1)</source>
        <extracomment>A setup field&apos;s default value in the help.</extracomment>
        <translation> (default %1)</translation>
    </message>
    <message>
        <source>  --json        Ergebnis als JSON-Objekt
  --chart DATEI schreibt auch das Diagramm in DATEI (.pdf, .svg oder .png)
  --card DATEI  schreibt auch die Planungskarte in DATEI (.pdf, .svg, .png)
  --help        diese Hilfe
  --version     die Version

Toleranzen, unter denen der Loop halten muss (Planung und Ausrüstung):
</source>
        <translation>  --json        the result as a JSON object
  --chart FILE  writes the chart to FILE too (.pdf, .svg or .png)
  --card FILE   writes the plan card to FILE too (.pdf, .svg, .png)
  --help        this help
  --version     the version

Tolerances the loop must hold under (plan and setup):
</translation>
    </message>
    <message>
        <source>Prüfen einer Ausrüstung:</source>
        <translation>Setup check:</translation>
    </message>
    <message>
        <source>keine gespeicherte Ausrüstung namens &apos;%1&apos;</source>
        <translation>no saved setup named &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Option %1 gilt nur für die Prüfung einer Ausrüstung (mit --gas und --flow, oder --setup)</source>
        <translation>option %1 applies only to a setup check (with --gas and --flow, or --setup)</translation>
    </message>
    <message>
        <source>Option %1 fehlt: Eine Ausrüstung braucht Dosiergas und Dosierfluss</source>
        <translation>option %1 is missing: a setup needs a dosing gas and a dosing flow</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Option %1: Wert fehlt</source>
        <translation>option %1: value missing</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>%1 is the option, %2 what is wrong with its value.</extracomment>
        <translation>option %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; liegt außerhalb des Zahlenbereichs</source>
        <translation>&apos;%1&apos; is outside the range of numbers</translation>
    </message>
    <message>
        <source>Berechnung: %1</source>
        <translation>calculation: %1</translation>
    </message>
    <message>
        <source>Schreibfehler bei der Ausgabe</source>
        <translation>write error on the output</translation>
    </message>
    <message>
        <source>Schreibfehler bei der Ausgabe: %1</source>
        <translation>write error on the output: %1</translation>
    </message>
    <message>
        <source>erlaubt: %1</source>
        <extracomment>The values a setup field takes, on the line below its name in the help.</extracomment>
        <translation>allowed: %1</translation>
    </message>
    <message>
        <source>       nivalor-calc (--gas P --flow L | --setup NAME) [Optionen]

Berechnet Dosierung und O2-Anteil des Dosiergases für ein aktives SCR mit
konstanter Massenstromdosierung, dazu die EAD an der maximalen Tiefe und den
pO2 im Loop an den vier Ecken der Planung, mit den Reserven: ab welchem
Verbrauch der Loop hypoxisch wird, die MOD des Dosiergases, der Loop bei den
ungünstigsten Toleranzen, die praktische Planung (Gas auf 0,1 %, Fluss auf
0,1 l/min), die spülsichere Planung und die Gasdichte. Mit --gas und --flow
(oder --setup) prüft es stattdessen eine gegebene Ausrüstung: Tiefenbereich
des Loops, MOD und, mit --ip, die Düse; dazu den Tauchgang: Nullzeit (ZH-L16C
mit Gradientenfaktoren) aus dem Loop im ungünstigsten Fall für Stickstoff,
Sauerstoffbelastung und Gasbedarf, über eine oder mehrere Stufen; über der
Nullzeit die Stopps des Aufstiegs, und den Bailout-Aufstieg im offenen
System vom Ende der tiefsten Stufe an, mit seinen eigenen Stopps.

</source>
        <extracomment>nivalor-calc&apos;s help; keep the options as they are.</extracomment>
        <translation>      nivalor-calc (--gas P --flow L | --setup NAME) [options]

Calculates the dosing flow and the O2 fraction of the dosing gas for an active
SCR with constant mass flow dosing, with the EAD at the maximum depth and the
loop pO2 at the four corners of the plan, and the margins: the consumption at
which the loop turns hypoxic, the MOD of the dosing gas, the loop under the
worst tolerances, the practical plan (the gas to 0.1 %, the flow to 0.1 l/min),
the flush-safe plan and the gas density. With --gas and --flow (or --setup) it
checks a given setup instead: the depth range of the loop, the MOD and, with
--ip, the nozzle; and the dive: the no-stop limit (ZH-L16C with gradient
factors) from the loop at its worst case for nitrogen, the oxygen exposure and
the gas needed, over one or more levels; past the no-stop limit the stops of
the ascent, and the bailout ascent on open circuit from the end of the deepest
level, with its own stops.

</translation>
    </message>
    <message>
        <source>Stopps im Loop</source>
        <translation>Stops on the loop</translation>
    </message>
    <message>
        <source>Bailout-Aufstieg im offenen System ab %1 m</source>
        <extracomment>%1 is the depth the diver bails out at.</extracomment>
        <translation>Bailout ascent on open circuit from %1 m</translation>
    </message>
    <message>
        <source>Der Tag</source>
        <translation>The day</translation>
    </message>
    <message>
        <source>  --gf LOW/HIGH       GF low und GF high in einem (etwa 30/75)
  --level T:MIN       eine Stufe des Tauchgangs: Tiefe [m] und Minuten, den Weg
                      dorthin eingeschlossen; einmal je Stufe, in ihrer Folge
                      (höchstens %1). Ohne Stufen: eine Stufe in --t-max für --time.
  --deco              die Dekompression ist geplant: ein Tauchgang über der
                      Nullzeit wird mit seinen Stopps getaucht (ein Hinweis
                      statt der Warnung)
  --surface MIN       beendet einen Tauchgang des Tages und beginnt die
                      Oberflächenpause (Luft) vor dem nächsten: die --level
                      davor sind die eines früheren Tauchgangs, dessen Gewebe,
                      CNS und OTU der geprüfte erbt
  --days N            Tage in Folge, für die Tagesdosis der OTU nach REPEX
                      (Standard 1: 850 OTU)
  --altitude M        Höhe des Tauchplatzes [m]: sein Luftdruck nach der
                      Normatmosphäre
  --surface-pressure BAR
                      der Luftdruck an der Oberfläche selbst
  --water salt|fresh  Salz- oder Süßwasser; ohne diese drei Optionen gilt 1 bar
                      an der Oberfläche und 10 m Wasser je bar
  --arrived MIN       erst MIN Minuten vor dem ersten Tauchgang von Meereshöhe
                      am Tauchplatz angekommen (sonst: dort gesättigt)
  --profile DATEI     schreibt auch das Tauchprofil in DATEI (.pdf, .svg oder
                      .png): Tiefe über der Laufzeit, mit den Stopps und dem
                      Bailout
  --setup NAME        eine gespeicherte Ausrüstung (Dosiergas, Dosierfluss,
                      Flasche, Füll- und Reservedruck; einzeln angegebene
                      Optionen gehen vor)

Zahlen dürfen &quot;.&quot; oder &quot;,&quot; als Dezimalzeichen haben. Die Ergebnistexte
folgen dem Dezimalzeichen der Sprachumgebung (LC_ALL, LC_NUMERIC, LANG).
Exit-Status: 0 Erfolg (auch mit Hinweisen), 2 ungültige Eingabe oder
Rechenfehler, 3 die Planung hat Warnungen (keine Lösung, unmögliches Gas,
kein stabiler Zustand, Grenzen der Physiologie überschritten, auch bei den
Toleranzen, Dosiergas unterhalb seiner MOD, Gasdichte, Düse, Dekompression,
Gasbedarf, ...).
Nur eine Planungshilfe: kein Ersatz für Ausbildung und die Grenzen des
Geräteherstellers.
</source>
        <extracomment>%1 is the most levels a dive may have.</extracomment>
        <translation>  --gf LOW/HIGH       GF low and GF high in one (such as 30/75)
  --level T:MIN       a level of the dive: depth [m] and minutes, the way there
                      included; once per level, in their order (at most %1).
                      Without levels: one level at --t-max for --time.
  --deco              the decompression is planned: a dive past its no-stop
                      limit is dived with its stops (a notice instead of
                      the warning)
  --surface MIN       ends a dive of the day and starts the surface interval
                      (air) before the next: the --level options before it
                      are an earlier dive&apos;s, whose tissues, CNS and OTU the
                      checked dive inherits
  --days N            days in a row, for REPEX&apos;s daily OTU dose (default 1:
                      850 OTU)
  --altitude M        the dive site&apos;s altitude [m]: its surface pressure by
                      the standard atmosphere
  --surface-pressure BAR
                      the surface pressure itself
  --water salt|fresh  sea or fresh water; without these three options 1 bar at
                      the surface and 10 m of water per bar hold
  --arrived MIN       arrived at the site from sea level only MIN minutes before
                      the first dive (else: saturated there)
  --profile FILE      writes the dive profile to FILE as well (.pdf, .svg or
                      .png): the depth over the runtime, with the stops and
                      the bailout
  --setup NAME        a saved setup (dosing gas, dosing flow, cylinder, fill
                      and reserve pressure; options given one by one come
                      first)

Numbers may have &quot;.&quot; or &quot;,&quot; as their decimal mark. The result texts follow
the decimal mark of the locale (LC_ALL, LC_NUMERIC, LANG).
Exit status: 0 success (also with notices), 2 invalid input or a calculation
error, 3 the plan has warnings (no solution, impossible gas, no steady state,
physiological limits broken, also under the tolerances, the dosing gas beyond
its MOD, gas density, nozzle, decompression, gas needed, ...).
A planning aid only: no substitute for training and the limits of the unit&apos;s
manufacturer.
</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Tiefe [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>pO2 im Loop [bar]</source>
        <translation>Loop pO2 [bar]</translation>
    </message>
    <message>
        <source>Dosiergas pur (Spülung, Bailout)</source>
        <translation>Dosing gas itself (flush, bailout)</translation>
    </message>
    <message>
        <source>Hypoxie</source>
        <translation>Hypoxia</translation>
    </message>
    <message>
        <source>Sauerstoffvergiftung</source>
        <translation>Oxygen toxicity</translation>
    </message>
    <message>
        <source>Nivalor – Gasplanung für ein aktives SCR</source>
        <translation>Nivalor – gas plan for an active SCR</translation>
    </message>
    <message>
        <source>Nivalor – Prüfung einer Ausrüstung</source>
        <translation>Nivalor – setup check</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>pO2 im Loop an den Ecken der Planung</source>
        <translation>Loop pO2 at the corners of the plan</translation>
    </message>
    <message>
        <source>WARNUNG, diese Planung taugt nicht zum Tauchen</source>
        <translation>WARNING, do not dive this plan</translation>
    </message>
    <message>
        <source>HINWEIS, diese Planung braucht Aufmerksamkeit</source>
        <translation>NOTICE, this plan needs attention</translation>
    </message>
    <message>
        <source>Sicherheit: Nivalor ist eine Planungshilfe. Es ersetzt weder die Ausbildung am Kreislaufgerät noch die eigenen Prüfungen noch die Grenzen und Verfahren des Geräteherstellers. Prüfen Sie jeden Plan, bevor Sie ihn tauchen; ein Plan, den Nivalor zeigt, ist dadurch nicht sicher zu tauchen.</source>
        <translation>Safety: Nivalor is a planning aid. It replaces neither your rebreather training, nor your own checks, nor the limits and procedures of the unit&apos;s manufacturer. Check every plan before you dive it; a plan that Nivalor shows is not safe to dive for that reason.</translation>
    </message>
    <message>
        <source>Planungskarte als PDF (*.pdf);;Planungskarte als SVG (*.svg);;Planungskarte als PNG (*.png)</source>
        <extracomment>The save dialog&apos;s filters: keep each &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Plan card as PDF (*.pdf);;Plan card as SVG (*.svg);;Plan card as PNG (*.png)</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The card&apos;s date, as a QDate format.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Die Dateiendung nennt kein Format: .pdf, .svg oder .png</source>
        <translation>The file name&apos;s ending names no format: .pdf, .svg or .png</translation>
    </message>
    <message>
        <source>analysiert: ________ % O2</source>
        <translation>analysed: ________ % O2</translation>
    </message>
    <message>
        <source>gemessen: ________ l/min</source>
        <translation>measured: ________ l/min</translation>
    </message>
    <message>
        <source>Datum/Unterschrift: ____________________</source>
        <translation>Date/signature: ____________________</translation>
    </message>
    <message>
        <source>Loop bei %1 l/min</source>
        <extracomment>A line of the chart&apos;s legend: the loop at a consumption in l/min.</extracomment>
        <translation>Loop at %1 l/min</translation>
    </message>
    <message>
        <source>toleriert %1 bis %2</source>
        <extracomment>The tolerated pO2 band: %1 its lower edge, %2 its upper with the unit.</extracomment>
        <translation>tolerated %1 to %2</translation>
    </message>
    <message>
        <source>%1 bar bei %2 m</source>
        <extracomment>A pO2 (%1 bar) at a depth (%2 m): where a line leaves the plot at the axis&apos;s end, or a corner of the plan.</extracomment>
        <translation>%1 bar at %2 m</translation>
    </message>
    <message>
        <source>WARNUNG: Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem Diagramm.</source>
        <translation>WARNING: do not dive this plan. The reasons are under the chart.</translation>
    </message>
    <message>
        <source>Hypoxiegrenze %1</source>
        <translation>hypoxia floor %1</translation>
    </message>
    <message>
        <source>Höchstgrenze %1</source>
        <translation>ceiling %1</translation>
    </message>
    <message>
        <source>geplant %1 bis %2 m</source>
        <translation>planned %1 to %2 m</translation>
    </message>
    <message>
        <source>erstellt am %1 mit Nivalor %2</source>
        <translation>made on %1 with Nivalor %2</translation>
    </message>
    <message numerus="yes">
        <source>%n WARNUNGEN: Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem Diagramm.</source>
        <extracomment>Two or more warnings.</extracomment>
        <translation>
            <numerusform>%n WARNING: do not dive this plan. The reason is under the chart.</numerusform>
            <numerusform>%n WARNINGS: do not dive this plan. The reasons are under the chart.</numerusform>
        </translation>
    </message>
    <message>
        <source>NICHT TAUCHEN</source>
        <translation>DO NOT DIVE</translation>
    </message>
    <message>
        <source>Hinweise beachten</source>
        <translation>Mind the notices</translation>
    </message>
    <message>
        <source>1 Warnung zu den Werten dieser Karte, der Grund steht weiter unten</source>
        <translation>1 warning on the values of this card; the reason follows below</translation>
    </message>
    <message>
        <source>1 Hinweis zu den Werten dieser Karte, er steht weiter unten</source>
        <translation>1 notice on the values of this card; it follows below</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <extracomment>On every page of the card: page %1 of %2 pages.</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Warnungen zu den Werten dieser Karte, die Gründe stehen weiter unten</source>
        <extracomment>Two or more warnings.</extracomment>
        <translation>
            <numerusform>%n warning on the values of this card; the reason follows below</numerusform>
            <numerusform>%n warnings on the values of this card; the reasons follow below</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hinweise zu den Werten dieser Karte, sie stehen weiter unten</source>
        <extracomment>Two or more notices.</extracomment>
        <translation>
            <numerusform>%n notice on the values of this card; it follows below</numerusform>
            <numerusform>%n notices on the values of this card; they follow below</numerusform>
        </translation>
    </message>
    <message>
        <source>Die ungerundete Lösung (Dosierung und %O2 Dosiergas in den Ergebnissen) bräche, die Werte oben nicht:</source>
        <translation>The unrounded solution (dosing flow and dosing gas in the results) would break, the values above do not:</translation>
    </message>
    <message>
        <source>Mischen</source>
        <extracomment>The card&apos;s key figures of the practical plan: the gas to mix, the flow to set.</extracomment>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Einstellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ohne Beschriftung im Diagramm, da dort kein Platz war: %1</source>
        <extracomment>Under the chart: %1 lists the labels that had no room in the plot, by &quot;; &quot;.</extracomment>
        <translation>Not labelled in the chart for lack of room there: %1</translation>
    </message>
    <message>
        <source>Weitere Warnungen und Hinweise haben unter diesem Diagramm keinen Platz: Sie stehen im Bericht und im Fenster „Warnungen und Hinweise“ (Strg+I).</source>
        <translation>Further warnings and notices have no room under this chart: they are in the report and in the window “Warnings and notices” (Ctrl+I).</translation>
    </message>
    <message>
        <source>Laufzeit [min]</source>
        <translation>Runtime [min]</translation>
    </message>
    <message>
        <source>Tauchgang im Loop, mit Stopps</source>
        <translation>The dive on the loop, with its stops</translation>
    </message>
    <message>
        <source>Bailout im offenen System vom Ende der tiefsten Stufe</source>
        <translation>Bailout on open circuit from the end of the deepest level</translation>
    </message>
    <message>
        <source>Gaswechsel</source>
        <translation>Gas switch</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A loop stop in the profile&apos;s note of stops without a label: &quot;Loop 9 m: 4 min&quot;.</extracomment>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Bailout</source>
        <extracomment>A bailout stop in that note: &quot;Bailout 9 m: 4 min&quot;.</extracomment>
        <translation>Bailout</translation>
    </message>
    <message>
        <source>Nivalor – %1</source>
        <extracomment>A card&apos;s title line: %1 is the dosing its key figures name (&quot;31,0 % O2, 16,9 l/min&quot;).</extracomment>
        <translation>Nivalor – %1</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Tauchgang</source>
        <extracomment>The day table&apos;s column headings: a dive, the surface interval before it, its runtime, its stops&apos; minutes, its own CNS and OTU.</extracomment>
        <translation>Dive</translation>
    </message>
    <message>
        <source>Pause davor</source>
        <translation>Interval before</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Stopps</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>keine</source>
        <extracomment>No surface interval: the day&apos;s first dive.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Tauchgang %1: </source>
        <extracomment>A dive of the day by its number, before what is wrong with it.</extracomment>
        <translation>Dive %1: </translation>
    </message>
    <message>
        <source>Mehr als %1 Tauchgänge an einem Tag</source>
        <translation>More than %1 dives in one day</translation>
    </message>
    <message>
        <source>Er hat keine Stufe; geben Sie sie vor --surface mit --level an</source>
        <translation>it has no level; give its levels with --level before --surface</translation>
    </message>
    <message>
        <source>Die Oberflächenpause danach (%1 min) muss größer als 0 und höchstens %2 min sein</source>
        <extracomment>%1 is the surface interval given, %2 the longest.</extracomment>
        <translation>the surface interval after it (%1 min) must be above 0 and at most %2 min</translation>
    </message>
    <message>
        <source>&apos;%1&apos; sind keine Tage in Folge: eine ganze Zahl von 1 bis %2</source>
        <extracomment>%1 is the value given, %2 the most days the REPEX table has.</extracomment>
        <translation>&apos;%1&apos; is no number of days in a row: a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>Über den Tag: CNS %1 am Ende (beim letzten Abtauchen waren %2 % übrig, Halbwertszeit 90 min an der Oberfläche); %3 OTU, erlaubt sind %4 OTU je Tag (REPEX für %5).</source>
        <extracomment>The day&apos;s totals: %1 its CNS at the end (&quot;37 %&quot;, or words where a dive&apos;s loop passes the NOAA table), %2 the share left on leaving the surface for the last dive, %3 its OTU, %4 the REPEX daily dose, %5 the days it holds for.</extracomment>
        <translation>Over the day: CNS %1 at the end (%2 % was left on the last descent, half-time 90 min at the surface); %3 OTU, %4 OTU a day allowed (REPEX for %5).</translation>
    </message>
    <message>
        <source>einen Tag</source>
        <extracomment>The single day a daily dose holds for; else %1 days in a row.</extracomment>
        <translation>one day</translation>
    </message>
    <message>
        <source>%1 Tage in Folge</source>
        <translation>%1 days in a row</translation>
    </message>
    <message>
        <source>1 Tauchgang</source>
        <translation>1 dive</translation>
    </message>
    <message>
        <source>%1 Tauchgänge</source>
        <translation>%1 dives</translation>
    </message>
    <message>
        <source>Bedingungen: %1</source>
        <extracomment>%1 where the setup is dived: its surface pressure, the altitude it is from, the water.</extracomment>
        <translation>Conditions: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Höhe eines Tauchplatzes: von %2 bis %3 m</source>
        <extracomment>%1 is the value given, %2 and %3 the lowest and the highest altitude of a dive site.</extracomment>
        <translation>&apos;%1&apos; is no altitude of a dive site: from %2 to %3 m</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Luftdruck an einer Oberfläche: von %2 bis %3 bar</source>
        <extracomment>%1 is the value given, %2 and %3 the lowest and the highest surface pressure taken.</extracomment>
        <translation>&apos;%1&apos; is no air pressure at a surface: from %2 to %3 bar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Wasser: salt (Salzwasser) oder fresh (Süßwasser)</source>
        <extracomment>%1 is the value given; &quot;salt&quot; and &quot;fresh&quot; are the option&apos;s words and stay as they are.</extracomment>
        <translation>&apos;%1&apos; is no water: salt (sea water) or fresh (fresh water)</translation>
    </message>
    <message>
        <source>--altitude und --surface-pressure geben beide den Luftdruck an der Oberfläche: nur eine von beiden</source>
        <translation>--altitude and --surface-pressure both give the air pressure at the surface: only one of them</translation>
    </message>
    <message>
        <source>Salzwasser (%1 m je bar)</source>
        <extracomment>%1 the metres of sea water per bar, &quot;9,95&quot;.</extracomment>
        <translation>sea water (%1 m per bar)</translation>
    </message>
    <message>
        <source>Süßwasser (%1 m je bar)</source>
        <translation>fresh water (%1 m per bar)</translation>
    </message>
    <message>
        <source>%1 bar an der Oberfläche (%2 m Höhe), %3</source>
        <extracomment>%1 the surface pressure, %2 the altitude it was worked out from, %3 the water.</extracomment>
        <translation>%1 bar at the surface (%2 m altitude), %3</translation>
    </message>
    <message>
        <source>%1 bar an der Oberfläche, %2</source>
        <extracomment>%1 the surface pressure, %2 the water.</extracomment>
        <translation>%1 bar at the surface, %2</translation>
    </message>
    <message>
        <source>%1 m Wasser je bar</source>
        <extracomment>%1 the planner&apos;s metres of water per bar, &quot;10&quot;.</extracomment>
        <translation>%1 m of water per bar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Zeit am Tauchplatz: mehr als 0 und höchstens %2 min (danach ist der Taucher dort gesättigt)</source>
        <extracomment>%1 is the value given, %2 the longest time that still matters.</extracomment>
        <translation>&apos;%1&apos; is no time at the site: more than 0 and at most %2 min (after that the diver is saturated there)</translation>
    </message>
    <message>
        <source>--arrived gilt für einen Tauchplatz in der Höhe: mit --altitude oder --surface-pressure</source>
        <translation>--arrived is for a dive site at altitude: with --altitude or --surface-pressure</translation>
    </message>
    <message>
        <source>, vor dem ersten Tauchgang %1 min dort, vorher auf Meereshöhe</source>
        <extracomment>%1 the minutes the diver has been at the site before the day&apos;s first dive.</extracomment>
        <translation>, there %1 min before the first dive, at sea level before</translation>
    </message>
</context>
<context>
    <name>Dive</name>
    <message>
        <source>Stufe</source>
        <extracomment>The level table&apos;s column headings.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Tiefe [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>pO2 im Loop</source>
        <translation>Loop pO2</translation>
    </message>
    <message>
        <source>Nullzeit bei Ankunft</source>
        <translation>No-stop limit on arrival</translation>
    </message>
    <message>
        <source>CNS</source>
        <translation>CNS</translation>
    </message>
    <message>
        <source>OTU</source>
        <translation>OTU</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>%1 bis %2 bar</source>
        <extracomment>The loop pO2 on a level, from %1 to %2 bar.</extracomment>
        <translation>%1 to %2 bar</translation>
    </message>
    <message>
        <source>keine (Stopp nötig)</source>
        <translation>none (stop needed)</translation>
    </message>
    <message>
        <source>Stufe %1 (%2 m, %3 min): </source>
        <extracomment>A level of the table: its number, depth and minutes, before what is wrong with it.</extracomment>
        <translation>Level %1 (%2 m, %3 min): </translation>
    </message>
    <message>
        <source>Mehr als %1 Stufen</source>
        <translation>More than %1 levels</translation>
    </message>
    <message>
        <source>Die Tiefe darf nicht negativ sein</source>
        <translation>The depth must not be negative</translation>
    </message>
    <message>
        <source>Die Minuten müssen größer als 0 sein</source>
        <translation>The minutes must be more than 0</translation>
    </message>
    <message>
        <source>Der Weg dorthin allein dauert %1 min (abwärts %2 m/min, aufwärts %3 m/min)</source>
        <extracomment>%1 is the minutes the way takes, %2 and %3 the descent and ascent rates.</extracomment>
        <translation>The way there alone takes %1 min (down at %2 m/min, up at %3 m/min)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe (TIEFE:MINUTEN, etwa 30:10)</source>
        <extracomment>Keep TIEFE:MINUTEN&apos;s form (depth and minutes) and the example.</extracomment>
        <translation>&apos;%1&apos; is no level (DEPTH:MINUTES, such as 30:10)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Paar GF low/GF high (in Prozent, etwa 30/75)</source>
        <translation>&apos;%1&apos; is no pair GF low/GF high (in per cent, such as 30/75)</translation>
    </message>
    <message>
        <source>Tiefer als %1 m taucht niemand</source>
        <translation>No one dives deeper than %1 m</translation>
    </message>
    <message>
        <source>Grundzeit %1 min auf %2 m: </source>
        <extracomment>The bottom time of a dive without levels, and the depth of its one level.</extracomment>
        <translation>Bottom time %1 min at %2 m: </translation>
    </message>
    <message>
        <source>Stopp</source>
        <extracomment>The loop stop table&apos;s column headings.
----------
The bailout stop table&apos;s column headings; the gas is given by its O2.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Stopp %1</source>
        <extracomment>A loop stop&apos;s name in the level table; %1 is its number.</extracomment>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>Stopp bis Laufzeit %1</source>
        <extracomment>In the level table&apos;s no-stop column of a stop: the runtime on leaving it.</extracomment>
        <translation>Stop until runtime %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten</source>
        <translation>An unknown error occurred</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>der Eingaben</source>
        <translation>the inputs</translation>
    </message>
    <message>
        <source>des Umgebungsdrucks</source>
        <translation>the ambient pressure</translation>
    </message>
    <message>
        <source>der Dosierung</source>
        <translation>the dosing flow</translation>
    </message>
    <message>
        <source>des O2-Anteils im Dosiergas</source>
        <translation>the O2 fraction of the dosing gas</translation>
    </message>
    <message>
        <source>des Inertgasdrucks</source>
        <translation>the inert gas pressure</translation>
    </message>
    <message>
        <source>der EAD</source>
        <translation>the EAD</translation>
    </message>
    <message>
        <source>des pO2 im Loop</source>
        <translation>the loop pO2</translation>
    </message>
    <message>
        <source>des Gasvorrats</source>
        <translation>the gas endurance</translation>
    </message>
    <message>
        <source>der Sauerstoffbelastung</source>
        <translation>the oxygen exposure</translation>
    </message>
    <message>
        <source>des Verbrauchs, ab dem der Loop hypoxisch wird</source>
        <translation>the consumption at which the loop turns hypoxic</translation>
    </message>
    <message>
        <source>der Gasdichte</source>
        <translation>the gas density</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation: eine Eingabe ist keine endliche Zahl</source>
        <translation>Invalid floating-point operation: an input is not a finite number</translation>
    </message>
    <message>
        <source>%1 bei der Berechnung %2</source>
        <extracomment>%1 is the fault (&quot;Gleitkommaüberlauf&quot;), %2 what was being calculated (&quot;der Dosierung&quot;).</extracomment>
        <translation>%1 while calculating %2</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb des zulässigen Bereichs</source>
        <translation>%1 is outside the allowed range</translation>
    </message>
    <message>
        <source>%1 ist kein gültiger Integerwert</source>
        <extracomment>%1 is the text as typed, in quotes.</extracomment>
        <translation>%1 is not a valid whole number</translation>
    </message>
    <message>
        <source>%1 ist kein gültiger Gleitkommawert</source>
        <translation>%1 is not a valid number</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Die Datei %1 lässt sich nicht schreiben: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>dort steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe</source>
        <translation>there is no regular file there but a folder, a device or a pipe</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>symbolische Verweise im Kreis</source>
        <translation>symbolic links in a loop</translation>
    </message>
    <message>
        <source>dieselbe Datei ist zweimal genannt</source>
        <translation>the same file is named twice</translation>
    </message>
    <message>
        <source>die Ausgabe ist geschlossen</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht zeichnen oder an den Drucker geben.</source>
        <translation>The card could not be drawn or handed to the printer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist zweimal als Ausgabe genannt; jede Ausgabe braucht eine eigene Datei</source>
        <translation>&apos;%1&apos; is named twice as an output; each output needs a file of its own</translation>
    </message>
    <message>
        <source>es ist die Datei, in die der Bericht geht (stdout)</source>
        <translation>it is the file the report goes to (stdout)</translation>
    </message>
</context>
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
        <translation>min. O2 consumption [l/min]</translation>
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
        <translation>max. O2 consumption [l/min]</translation>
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
    <message>
        <source>Die min. Einsatztiefe</source>
        <translation>The min. depth</translation>
    </message>
    <message>
        <source>Die max. Einsatztiefe</source>
        <translation>The max. depth</translation>
    </message>
    <message>
        <source>Der min. O2-Verbrauch</source>
        <translation>The min. O2 consumption</translation>
    </message>
    <message>
        <source>Der max. O2-Verbrauch</source>
        <translation>The max. O2 consumption</translation>
    </message>
    <message>
        <source>Der min. tolerierte pO2</source>
        <translation>The min. tolerated pO2</translation>
    </message>
    <message>
        <source>Der max. tolerierte pO2</source>
        <translation>The max. tolerated pO2</translation>
    </message>
    <message>
        <source>min. O2 Verbrauch [l/min]:</source>
        <extracomment>The caption above the slider, in the room of the German one: leave out the unit where the name does not fit.</extracomment>
        <translation>min. O2 consumption:</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch [l/min]:</source>
        <extracomment>The caption above the slider, in the room of the German one: leave out the unit where the name does not fit.</extracomment>
        <translation>max. O2 consumption:</translation>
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
        <translation> Dosing gas [% O2]:</translation>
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
    <name>Manual</name>
    <message>
        <source>&amp;Suchen:</source>
        <extracomment>The find field&apos;s caption; the &quot;&amp;&quot; marks its accelerator.</extracomment>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>Am Ende angekommen, vom Anfang an weitergesucht.</source>
        <translation>Reached the end, continued from the start.</translation>
    </message>
    <message>
        <source>Am Anfang angekommen, vom Ende an weitergesucht.</source>
        <translation>Reached the start, continued from the end.</translation>
    </message>
    <message>
        <source>„%1“ steht nicht im Handbuch.</source>
        <extracomment>%1 is the term searched for.</extracomment>
        <translation>“%1” is not in the manual.</translation>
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
        <source>&amp;Ausrüstung prüfen…</source>
        <translation>&amp;Check setup…</translation>
    </message>
    <message>
        <source>&amp;Diagramm…</source>
        <translation>C&amp;hart…</translation>
    </message>
    <message>
        <source>&amp;Warnungen und Hinweise…</source>
        <translation>&amp;Warnings and notices…</translation>
    </message>
    <message>
        <source>D&amp;rucken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Druck&amp;vorschau…</source>
        <translation>Print pre&amp;view…</translation>
    </message>
    <message>
        <source>&amp;Handbuch</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Ü&amp;ber Nivalor</source>
        <translation>&amp;About Nivalor</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <extracomment>It saves as PDF, SVG or PNG; the menu has always named the PDF.</extracomment>
        <translation>&amp;Save as PDF…</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Unmögliche Eingabe: %1 von %2 liegt über dem Höchstwert von %3.</source>
        <extracomment>%1 is an input with its article (&quot;Der min. O2-Verbrauch&quot;), %2 its value, %3 the other&apos;s.</extracomment>
        <translation>Impossible input: %1 of %2 is above the maximum of %3.</translation>
    </message>
    <message>
        <source>Unmögliche Eingabe: %1 von %2 liegt über der Wasseroberfläche.</source>
        <translation>Impossible input: %1 of %2 lies above the water surface.</translation>
    </message>
    <message>
        <source>Unmögliche Eingabe: %1 von %2 ist negativ.</source>
        <translation>Impossible input: %1 of %2 is negative.</translation>
    </message>
    <message>
        <source>Bei %1 läge der pO2 im Loop bei %2, außerhalb der tolerierten %3 bis %4 bar.</source>
        <extracomment>%1 is the corner (&quot;40,0 m und 0,3 l/min&quot;), %2 the pO2 there, %3 and %4 the limits in bar.</extracomment>
        <translation>At %1 the loop pO2 would be %2, outside the tolerated %3 to %4 bar.</translation>
    </message>
    <message>
        <source>%1 von %2 liegt unter der Hypoxiegrenze von %3.</source>
        <translation>%1 of %2 is below the hypoxia floor of %3.</translation>
    </message>
    <message>
        <source>%1 von %2 liegt über der Höchstgrenze von %3 (Sauerstoffvergiftung).</source>
        <translation>%1 of %2 is above the ceiling of %3 (oxygen toxicity).</translation>
    </message>
    <message>
        <source>Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. O2-Verbrauch von %1 l/min bei %2, unter der Hypoxiegrenze von %3. Jeder Aufstieg endet bei 0 m.</source>
        <translation>Hypoxia on the ascent: at the surface, at the max. O2 consumption of %1 l/min, the loop pO2 would be %2, below the hypoxia floor of %3. Every ascent ends at 0 m.</translation>
    </message>
    <message>
        <source>Bei %1 läge der pO2 im Loop bei %2, über der Höchstgrenze von %3 (Sauerstoffvergiftung).</source>
        <translation>At %1 the loop pO2 would be %2, above the ceiling of %3 (oxygen toxicity).</translation>
    </message>
    <message>
        <source>Das Dosiergas selbst hat bei %1 m einen pO2 von %2, über den tolerierten %3; seine MOD bei %3 ist %4 m. Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt der pO2 darüber. %5</source>
        <extracomment>%3 is the user&apos;s tolerated maximum pO2, %4 the gas&apos;s MOD at it; %5 the flush-safe plan.</extracomment>
        <translation>The dosing gas itself has a pO2 of %2 at %1 m, above the tolerated %3; its MOD at %3 is %4 m. Breathed in a flush of the loop, from the automatic diluent valve or as bailout, it gives a pO2 above that. %5</translation>
    </message>
    <message>
        <source>Das Dosiergas selbst hat bei %1 m einen pO2 von %2, über den tolerierten %3. Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt der pO2 darüber. %4</source>
        <translation>The dosing gas itself has a pO2 of %2 at %1 m, above the tolerated %3. Breathed in a flush of the loop, from the automatic diluent valve or as bailout, it gives a pO2 above that. %4</translation>
    </message>
    <message>
        <source>Beim max. O2-Verbrauch hat der Loop nur %1 % O2, weniger als Luft: Die EAD liegt dann tiefer als die Tiefe.</source>
        <translation>At the max. O2 consumption the loop holds only %1 % O2, less than air: the EAD is then deeper than the depth.</translation>
    </message>
    <message>
        <source>Der min. und der max. O2-Verbrauch sind gleich (%1): Die Planung legt zwei Ecken fest und braucht dafür einen Bereich des Verbrauchs. Die angezeigten Werte sind keine Planung; geben Sie den Bereich an, in dem Ihr Verbrauch liegt.</source>
        <translation>The min. and the max. O2 consumption are equal (%1): the plan pins two corners and needs a range of consumption for it. The values shown are no plan; give the range your consumption lies in.</translation>
    </message>
    <message>
        <source>magerem Gas (−%1 Prozentpunkte) und geringem Fluss (−%2 %)</source>
        <extracomment>Follows &quot;Mit&quot; (&quot;with&quot;); %1 is the analysis tolerance in percentage points, %2 the flow&apos;s in %.</extracomment>
        <translation>lean gas (−%1 percentage points) and low flow (−%2 %)</translation>
    </message>
    <message>
        <source>reichem Gas (+%1 Prozentpunkte) und hohem Fluss (+%2 %)</source>
        <translation>rich gas (+%1 percentage points) and high flow (+%2 %)</translation>
    </message>
    <message>
        <source>Hypoxie innerhalb der Toleranzen: Mit %1 erreicht der Loop beim max. O2-Verbrauch von %2 l/min keinen stabilen Zustand; sein O2-Anteil fällt. Jeder Aufstieg endet bei 0 m. %3</source>
        <translation>Hypoxia within the tolerances: with %1 the loop reaches no steady state at the max. O2 consumption of %2 l/min; its O2 fraction falls. Every ascent ends at 0 m. %3</translation>
    </message>
    <message>
        <source>Hypoxie innerhalb der Toleranzen: Mit %1 läge der pO2 im Loop an der Oberfläche beim max. O2-Verbrauch von %2 l/min bei %3, unter der Hypoxiegrenze von %4. Jeder Aufstieg endet bei 0 m. %5</source>
        <translation>Hypoxia within the tolerances: with %1 the loop pO2 at the surface, at the max. O2 consumption of %2 l/min, would be %3, below the hypoxia floor of %4. Every ascent ends at 0 m. %5</translation>
    </message>
    <message>
        <source>Sauerstoffvergiftung innerhalb der Toleranzen: Mit %1 läge der pO2 im Loop bei %2 bei %3, über der Höchstgrenze von %4. %5</source>
        <translation>Oxygen toxicity within the tolerances: with %1 the loop pO2 at %2 would be %3, above the ceiling of %4. %5</translation>
    </message>
    <message>
        <source>Die Düse hält ihren Fluss mit einem Mitteldruck von %1 bar nur bis %2 m, flacher als die max. Einsatztiefe von %3 m. Tiefer sinkt der Dosierfluss, und der Loop wird magerer (der Umgebungsdruck muss unter dem %4-fachen des absoluten Mitteldrucks bleiben).</source>
        <extracomment>%1 is the intermediate pressure, %2 the depth the nozzle keeps its flow to, %3 the planned maximum depth, %4 the critical pressure ratio (0,528).</extracomment>
        <translation>With an intermediate pressure of %1 bar the nozzle keeps its flow only down to %2 m, shallower than the max. depth of %3 m. Deeper, the dosing flow drops and the loop grows leaner (the ambient pressure must stay below %4 times the absolute intermediate pressure).</translation>
    </message>
    <message>
        <source>Gasdichte im Loop bei %1 m: %2 g/l, über der Grenze von %3 g/l: Atemarbeit und CO2-Rückhaltung steigen gefährlich.</source>
        <translation>Loop gas density at %1 m: %2 g/l, above the limit of %3 g/l: the work of breathing and CO2 retention rise dangerously.</translation>
    </message>
    <message>
        <source>Gasdichte im Loop bei %1 m: %2 g/l, über den empfohlenen %3 g/l: Die Atemarbeit steigt.</source>
        <translation>Loop gas density at %1 m: %2 g/l, above the recommended %3 g/l: the work of breathing rises.</translation>
    </message>
    <message>
        <source>Der Gasvorrat reicht beim Fluss mit seiner Toleranz bis zur Reserve nur %1 min, weniger als der Tauchgang mit Aufstieg (%2 min).</source>
        <translation>At the flow with its tolerance the gas lasts only %1 min down to the reserve, less than the dive with its ascent (%2 min).</translation>
    </message>
    <message>
        <source>Sauerstoffbelastung: Der Tauchgang (%1 min mit Aufstieg, bis %2) kommt auf %3 % der NOAA-Grenze für eine Einzelexposition (CNS).</source>
        <extracomment>%1 is the dive&apos;s minutes, %2 its highest pO2, %3 the CNS percentage.</extracomment>
        <translation>Oxygen exposure: the dive (%1 min with the ascent, up to %2) reaches %3 % of the NOAA single-exposure limit (CNS).</translation>
    </message>
    <message>
        <source>Stufe %1 (%2 m)</source>
        <extracomment>A level of the dive: its number and depth.</extracomment>
        <translation>level %1 (%2 m)</translation>
    </message>
    <message>
        <source>Zu wenig Gas: Der Tauchgang braucht %1 l (Dosierung, Abtauchen, Spülungen und Bailout-Aufstieg), die Flasche gibt bis zur Reserve nur %2 l.</source>
        <translation>Too little gas: the dive needs %1 l (dosing, descent, flushes and the bailout ascent), the cylinder gives only %2 l down to the reserve.</translation>
    </message>
    <message>
        <source>Die Reserve hält %1 l, der Bailout-Aufstieg aus der tiefsten Stufe braucht %2 l.</source>
        <translation>The reserve holds %1 l, the bailout ascent from the deepest level needs %2 l.</translation>
    </message>
    <message>
        <source>%1 liegt tiefer als die nutzbare Maximaltiefe von %2 m.</source>
        <translation>%1 is deeper than the usable maximum depth of %2 m.</translation>
    </message>
    <message>
        <source>Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) hält der Loop in keiner Tiefe zwischen den Grenzen. %1</source>
        <translation>Under the tolerances (lean gas with low flow, rich gas with high flow) the loop stays within the limits at no depth. %1</translation>
    </message>
    <message>
        <source>Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) hält der Loop nur von %1 bis %2 m, nicht über die ganze geplante Tiefe. %3</source>
        <translation>Under the tolerances (lean gas with low flow, rich gas with high flow) the loop stays within the limits only from %1 to %2 m, not over the whole planned depth. %3</translation>
    </message>
    <message>
        <source>Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten Dosierfluss zu. Die angezeigten Werte sind keine Planung.</source>
        <translation>No dosing found: these pO2 limits and depths allow no constant dosing flow. The values shown are no plan.</translation>
    </message>
    <message>
        <source>Das Dosiergas hätte weniger als 0 % O2. Ein solches Gas gibt es nicht.</source>
        <translation>The dosing gas would hold less than 0 % O2. No such gas exists.</translation>
    </message>
    <message>
        <source>Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht.</source>
        <translation>The dosing gas would hold more than 100 % O2. No such gas exists.</translation>
    </message>
    <message>
        <source>Der Dosierfluss liegt nicht über dem maximalen O2-Verbrauch: Der Loop erreicht keinen stabilen Zustand, sein O2-Anteil würde fallen.</source>
        <translation>The dosing flow is not above the maximum O2 consumption: the loop reaches no steady state, its O2 fraction would fall.</translation>
    </message>
    <message>
        <source>Keine EAD (min): Der maximale pO2 liegt über dem Umgebungsdruck der maximalen Tiefe.</source>
        <translation>No EAD (min): the maximum pO2 is above the ambient pressure at the maximum depth.</translation>
    </message>
    <message>
        <source>Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim maximalen Verbrauch.</source>
        <translation>No EAD (max): without a steady state in the loop there is no inert gas pressure at the maximum consumption.</translation>
    </message>
    <message>
        <source>Das Dosiergas selbst hat bei %1 m mit seiner Analysetoleranz (+%2 Prozentpunkte) einen pO2 von %3, über der Höchstgrenze von %4. Beim Abtauchen aus dem Automatikventil, bei jeder Spülung des Loops und als Bailout wird es so geatmet (Sauerstoffvergiftung). %5</source>
        <translation>The dosing gas itself, at the rich end of its analysis tolerance (+%2 percentage points), has a pO2 of %3 at %1 m, above the ceiling of %4. It is breathed so from the automatic diluent valve on the descent, in every flush of the loop and as bailout (oxygen toxicity). %5</translation>
    </message>
    <message>
        <source>Wenig Reserve beim Verbrauch: An der Oberfläche wird der Loop ab einem O2-Verbrauch von %1 l/min hypoxisch, mit magerem Gas und geringem Fluss schon ab %2 l/min, unter dem %3-fachen des max. O2-Verbrauchs von %4 l/min.</source>
        <extracomment>%1 and %2 are consumptions in l/min (as set, and with lean gas and low flow); %3 is the margin factor (1,25).</extracomment>
        <translation>Little margin on consumption: at the surface the loop turns hypoxic from an O2 consumption of %1 l/min, with lean gas and low flow already from %2 l/min, below %3 times the max. O2 consumption of %4 l/min.</translation>
    </message>
    <message>
        <source>Das Dosiergas selbst hat bei %1 m mit seiner Analysetoleranz (+%2 Prozentpunkte) einen pO2 von %3, über der Höchstgrenze von %4; seine MOD ist %5 m, mit der Toleranz nur %6 m. Beim Abtauchen aus dem Automatikventil, bei jeder Spülung des Loops und als Bailout wird es so geatmet (Sauerstoffvergiftung). %7</source>
        <extracomment>%2 is the analysis tolerance in percentage points; %5 the gas&apos;s MOD as analysed, %6 its MOD at the rich end of the tolerance; %7 the flush-safe plan.</extracomment>
        <translation>The dosing gas itself, at the rich end of its analysis tolerance (+%2 percentage points), has a pO2 of %3 at %1 m, above the ceiling of %4; its MOD is %5 m, within the tolerance only %6 m. It is breathed so from the automatic diluent valve on the descent, in every flush of the loop and as bailout (oxygen toxicity). %7</translation>
    </message>
    <message>
        <source>der stabile Zustand (der geringe Fluss liegt nicht über dem max. O2-Verbrauch)</source>
        <translation>the steady state (the low flow is not above the max. O2 consumption)</translation>
    </message>
    <message>
        <source>der min. tolerierte pO2 in der geringsten Tiefe beim max. O2-Verbrauch (mageres Gas, geringer Fluss)</source>
        <translation>the min. tolerated pO2 at the shallowest depth at the max. O2 consumption (lean gas, low flow)</translation>
    </message>
    <message>
        <source>die Hypoxiegrenze an der Oberfläche beim max. O2-Verbrauch (mageres Gas, geringer Fluss)</source>
        <translation>the hypoxia floor at the surface at the max. O2 consumption (lean gas, low flow)</translation>
    </message>
    <message>
        <source>die Reserve beim Verbrauch (mageres Gas, geringer Fluss)</source>
        <translation>the margin on consumption (lean gas, low flow)</translation>
    </message>
    <message>
        <source>der max. tolerierte pO2 in der größten Tiefe beim min. O2-Verbrauch (reiches Gas, hoher Fluss)</source>
        <translation>the max. tolerated pO2 at the deepest point at the min. O2 consumption (rich gas, high flow)</translation>
    </message>
    <message>
        <source>die Höchstgrenze von %1 in der größten Tiefe beim min. O2-Verbrauch (reiches Gas, hoher Fluss)</source>
        <extracomment>%1 is the ceiling (1,6 bar).</extracomment>
        <translation>the ceiling of %1 at the deepest point at the min. O2 consumption (rich gas, high flow)</translation>
    </message>
    <message>
        <source>die MOD des Dosiergases mit seiner Analysetoleranz</source>
        <translation>the dosing gas&apos;s MOD within its analysis tolerance</translation>
    </message>
    <message>
        <source>die Grenze der Gasdichte von %1 g/l</source>
        <translation>the gas density limit of %1 g/l</translation>
    </message>
    <message>
        <source>reiner Sauerstoff (100 % O2)</source>
        <translation>pure oxygen (100 % O2)</translation>
    </message>
    <message>
        <source>Keine praktische Planung: Bis %1 l/min gibt es kein Gas in Schritten von %2 % O2 mit einem Fluss in Schritten von %2 l/min, mit dem der Loop unter den Toleranzen alle Prüfungen besteht. Von unten begrenzt %3 das Gas, von oben %4.</source>
        <extracomment>%1 is the highest practical flow in l/min, %2 the step of the gas in % O2 and of the flow in l/min (0,1); %3 and %4 what bounds the gas from below and from above.</extracomment>
        <translation>No practical plan: up to %1 l/min there is no gas in steps of %2 % O2 with a flow in steps of %2 l/min with which the loop passes every check under the tolerances. The gas is bounded from below by %3, from above by %4.</translation>
    </message>
    <message>
        <source>Spülsicher (min. O2-Verbrauch 0) und unter den Toleranzen hält die praktische Planung: %1.</source>
        <extracomment>%1 is the practical plan (&quot;31,0 % O2, 16,9 l/min&quot;).</extracomment>
        <translation>Flush-safe (min. O2 consumption 0) and holding under the tolerances, the practical plan: %1.</translation>
    </message>
    <message>
        <source>Unter den Toleranzen hält die praktische Planung: %1.</source>
        <extracomment>%1 is the practical plan (&quot;31,0 % O2, 16,9 l/min&quot;).</extracomment>
        <translation>Holding under the tolerances, the practical plan: %1.</translation>
    </message>
    <message>
        <source>Eine spülsichere Planung (min. O2-Verbrauch 0), die unter den Toleranzen hält, gibt es mit diesen Grenzen bis %1 l/min nicht: Von unten begrenzt %2 das Gas, von oben %3.</source>
        <extracomment>%1 is the highest practical flow in l/min; %2 and %3 what bounds the gas from below and from above.</extracomment>
        <translation>With these limits there is no flush-safe plan (min. O2 consumption 0) up to %1 l/min that holds under the tolerances: the gas is bounded from below by %2, from above by %3.</translation>
    </message>
    <message>
        <source>Eine Planung, die unter den Toleranzen hält, gibt es mit diesen Grenzen bis %1 l/min nicht: Von unten begrenzt %2 das Gas, von oben %3.</source>
        <extracomment>%1 is the highest practical flow in l/min; %2 and %3 what bounds the gas from below and from above.</extracomment>
        <translation>With these limits there is no plan up to %1 l/min that holds under the tolerances: the gas is bounded from below by %2, from above by %3.</translation>
    </message>
    <message>
        <source>Auf %1 bleibt der Tauchgang %2 min über der Nullzeit (GF high %3 %).</source>
        <extracomment>%1 is the level (&quot;Stufe 2 (30,0 m)&quot;), %2 the minutes past the no-stop limit, %3 GF high.</extracomment>
        <translation>On %1 the dive stays %2 min past the no-stop limit (GF high %3 %).</translation>
    </message>
    <message>
        <source>Am Ende von %1 braucht der direkte Aufstieg einen Stopp (GF high %2 %).</source>
        <translation>At the end of %1 the direct ascent needs a stop (GF high %2 %).</translation>
    </message>
    <message>
        <source>Dekompression nötig: %1 Die Stopps dauerten länger als einen Tag: Dieser Tauchgang lässt sich so nicht austauchen. Planen Sie ihn kürzer oder flacher.</source>
        <translation>Decompression needed: %1 The stops would take more than a day: this dive cannot be ascended from this way. Plan it shorter or shallower.</translation>
    </message>
    <message>
        <source>Dekompression nötig: %1 Der Aufstieg braucht %2 min Stopps, den ersten auf %3 m. Die Dekompression ist nicht als geplant angegeben: Planen Sie den Tauchgang kürzer oder flacher, oder planen Sie die Stopps.</source>
        <extracomment>%1 says where the dive passes its no-stop limit; %2 the stops&apos; minutes, %3 the first stop.</extracomment>
        <translation>Decompression needed: %1 The ascent needs %2 min of stops, the first at %3 m. The decompression is not given as planned: plan the dive shorter or shallower, or plan the stops.</translation>
    </message>
    <message>
        <source>Dekompression geplant: %1 Der Aufstieg hat %2 min Stopps, den ersten auf %3 m; Gas, CNS und OTU zählen sie mit.</source>
        <extracomment>%1 says where the dive passes its no-stop limit; %2 the stops&apos; minutes, %3 the first stop.</extracomment>
        <translation>Decompression planned: %1 The ascent has %2 min of stops, the first at %3 m; the gas, CNS and OTU count them.</translation>
    </message>
    <message>
        <source>Zu wenig Bailout-Gas: Der Bailout-Aufstieg braucht %2 l des Gases mit %1 % O2, seine Flasche hält über der Reserve nur %3 l.</source>
        <extracomment>%1 is the gas&apos;s O2 in percent, %2 the litres its ascent needs, %3 what its cylinder holds.</extracomment>
        <translation>Too little bailout gas: the bailout ascent needs %2 l of the gas with %1 % O2, its cylinder holds only %3 l above the reserve.</translation>
    </message>
    <message>
        <source>Deko-Gas zu tief: Der Wechsel auf das Gas mit %1 % O2 auf %2 m liegt tiefer als seine MOD von %3 m (1,6 bar, mit der Analysetoleranz).</source>
        <extracomment>%1 is the deco gas&apos;s O2 in percent, %2 the switch depth, %3 its MOD.</extracomment>
        <translation>Deco gas too deep: the switch to the gas with %1 % O2 at %2 m lies deeper than its MOD of %3 m (1.6 bar, with the analysis tolerance).</translation>
    </message>
    <message>
        <source>Bailout-Gas zu tief: Das Gas mit %1 % O2 hat auf %2 m, wo der Bailout beginnt, mehr als 1,6 bar; seine MOD mit der Analysetoleranz ist %3 m.</source>
        <extracomment>%1 is the bailout gas&apos;s O2 in percent, %2 the depth of the bailout, %3 the gas&apos;s MOD.</extracomment>
        <translation>Bailout gas too deep: the gas with %1 % O2 has more than 1.6 bar at %2 m, where the bailout begins; its MOD with the analysis tolerance is %3 m.</translation>
    </message>
    <message>
        <source>Sauerstoffbelastung über den Tag: Die Tauchgänge des Tages kommen auf %1 % der NOAA-Grenze für eine Einzelexposition (CNS); beim Abtauchen sind von den früheren noch %2 % übrig, dazu dieser Tauchgang (%3 min mit Aufstieg, bis %4).</source>
        <extracomment>%1 is the CNS percentage the day reaches, %2 what the earlier dives left on leaving the surface, %3 the dive&apos;s minutes, %4 its highest pO2.</extracomment>
        <translation>Oxygen exposure over the day: the day&apos;s dives reach %1 % of the NOAA single-exposure limit (CNS); %2 % of the earlier ones is left on leaving the surface, and this dive adds its own (%3 min with the ascent, up to %4).</translation>
    </message>
    <message>
        <source>Sauerstoffdosis des Tages zu hoch: %1 OTU über den Tag (%2), mehr als die %3 OTU je Tag, die REPEX für %4 erlaubt (Lungentoxizität).</source>
        <extracomment>%1 the day&apos;s OTU, %2 its dives counted, %3 the REPEX daily dose, %4 the days it holds for.</extracomment>
        <translation>Oxygen dose of the day too high: %1 OTU over the day (%2), more than the %3 OTU a day REPEX allows for %4 (pulmonary toxicity).</translation>
    </message>
    <message>
        <source>Andere Bedingungen als im Plan des Hauptfensters: geprüft mit %1; das Hauptfenster rechnet mit %2 bar an der Oberfläche und %3 m Wasser je bar. Jede Tiefe, MOD und Nullzeit hier gilt nur dort.</source>
        <extracomment>%1 where the setup is dived (&quot;0,805 bar an der Oberfläche (1900 m Höhe), Süßwasser (10,20 m je bar)&quot;); %2 and %3 the main window&apos;s surface pressure and metres of water per bar.</extracomment>
        <translation>Other conditions than the main window&apos;s plan: checked with %1; the main window works with %2 bar at the surface and %3 m of water per bar. Every depth, MOD and no-stop limit here holds only there.</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>%1 bis %2</source>
        <extracomment>A range of two numbers, &quot;0,20 bis 1,60&quot;.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 bei %2 l/min</source>
        <extracomment>%1 is a value (&quot;29,0 %&quot;, &quot;0,32 bar&quot;), %2 the consumption it holds at in l/min.</extracomment>
        <translation>%1 at %2 l/min</translation>
    </message>
    <message>
        <source>bei %1:</source>
        <translation>at %1:</translation>
    </message>
    <message>
        <source>mit Toleranzen bei %1:</source>
        <translation>with tolerances at %1:</translation>
    </message>
    <message>
        <source>(±%1 Prozentpunkte, ±%2 %)</source>
        <translation>(±%1 percentage points, ±%2 %)</translation>
    </message>
    <message>
        <source>keine</source>
        <extracomment>No depth.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>keiner</source>
        <extracomment>No depth range.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Gasdichte im Loop bei %1 m:</source>
        <translation>Loop gas density at %1 m:</translation>
    </message>
    <message>
        <source>MOD des Dosiergases bei %1:</source>
        <translation>MOD of the dosing gas at %1:</translation>
    </message>
    <message>
        <source>Spülsicher (min. O2-Verbrauch 0):</source>
        <translation>Flush-safe (min. O2 consumption 0):</translation>
    </message>
    <message>
        <source>O2 im Loop</source>
        <translation>O2 in the loop</translation>
    </message>
    <message>
        <source>pO2 an der Oberfläche</source>
        <translation>pO2 at the surface</translation>
    </message>
    <message>
        <source>pO2 im Loop von %1 m</source>
        <translation>Loop pO2 from %1 m</translation>
    </message>
    <message>
        <source>Tiefenbereich des Loops</source>
        <translation>Depth range of the loop</translation>
    </message>
    <message>
        <source>MOD des Dosiergases bei %1</source>
        <translation>MOD of the dosing gas at %1</translation>
    </message>
    <message>
        <source>Die Düse hält ihren Fluss bis</source>
        <translation>The nozzle keeps its flow down to</translation>
    </message>
    <message>
        <source>m (der Loop begrenzt)</source>
        <translation>m (limited by the loop)</translation>
    </message>
    <message>
        <source>m (das Dosiergas begrenzt)</source>
        <translation>m (limited by the dosing gas)</translation>
    </message>
    <message>
        <source>m (die Düse begrenzt)</source>
        <translation>m (limited by the nozzle)</translation>
    </message>
    <message>
        <source>nutzbare Maximaltiefe</source>
        <translation>Usable maximum depth</translation>
    </message>
    <message>
        <source>Hypoxie an der Oberfläche ab O2-Verbrauch</source>
        <translation>Hypoxic at the surface from an O2 consumption of</translation>
    </message>
    <message>
        <source>Kein O2 im Loop ab O2-Verbrauch</source>
        <translation>No O2 in the loop from an O2 consumption of</translation>
    </message>
    <message>
        <source>O2 im Loop, ungünstigster Fall für Stickstoff</source>
        <translation>O2 in the loop, worst case for nitrogen</translation>
    </message>
    <message>
        <source>Nullzeit (GF %1/%2)</source>
        <translation>No-stop limit (GF %1/%2)</translation>
    </message>
    <message>
        <source>bei den Stufen</source>
        <extracomment>The no-stop times are given level by level.</extracomment>
        <translation>given with the levels</translation>
    </message>
    <message>
        <source>Tauchzeit mit Aufstieg</source>
        <translation>Dive time with the ascent</translation>
    </message>
    <message>
        <source>Gasvorrat bis zur Reserve (Fluss +%1 %)</source>
        <translation>Gas endurance down to the reserve (flow +%1 %)</translation>
    </message>
    <message>
        <source>Sauerstoff im Tauchgang (bis %1)</source>
        <translation>Oxygen on the dive (up to %1)</translation>
    </message>
    <message>
        <source>Gas für die Dosierung (Fluss +%1 %)</source>
        <translation>Gas for the dosing (flow +%1 %)</translation>
    </message>
    <message>
        <source>Gas beim Abtauchen (Loop %1 l)</source>
        <translation>Gas on the descent (loop %1 l)</translation>
    </message>
    <message>
        <source>Gas für Spülungen auf der tiefsten Stufe (%1 × %2 l)</source>
        <extracomment>%1 flushes of %2 litres each.</extracomment>
        <translation>Gas for flushes on the deepest level (%1 × %2 l)</translation>
    </message>
    <message>
        <source>Gas für den Bailout-Aufstieg (%1 l/min)</source>
        <translation>Gas for the bailout ascent (%1 l/min)</translation>
    </message>
    <message>
        <source>Gasbedarf</source>
        <extracomment>The unit after the litres needed: of %1 litres usable down to the reserve.</extracomment>
        <translation>Gas needed</translation>
    </message>
    <message>
        <source>l von %1 l bis zur Reserve</source>
        <translation>l of %1 l down to the reserve</translation>
    </message>
    <message>
        <source>Gas in der Reserve</source>
        <translation>Gas in the reserve</translation>
    </message>
    <message>
        <source>Tiefenbereich mit Toleranzen %1</source>
        <translation>Depth range with tolerances %1</translation>
    </message>
    <message>
        <source>Praktische Planung %1:</source>
        <translation>Practical plan %1:</translation>
    </message>
    <message>
        <source>Stopps im Loop</source>
        <translation>Stops on the loop</translation>
    </message>
    <message>
        <source>%1 min, der erste auf %2 m</source>
        <extracomment>The stops&apos; minutes, then the first stop&apos;s depth.</extracomment>
        <translation>%1 min, the first at %2 m</translation>
    </message>
    <message>
        <source>Bailout-Aufstieg ab %1 m (nach %2 min)</source>
        <extracomment>%1 is the depth the diver bails out at, %2 the runtime then.</extracomment>
        <translation>Bailout ascent from %1 m (after %2 min)</translation>
    </message>
    <message>
        <source>%1 min, davon %2 min Stopps</source>
        <extracomment>The open-circuit ascent&apos;s minutes, of them %2 at stops.</extracomment>
        <translation>%1 min, %2 min of them at stops</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Dosiergas [% O2]</source>
        <translation>Dosing gas [% O2]</translation>
    </message>
    <message>
        <source>Dosierfluss [l/min]</source>
        <translation>Dosing flow [l/min]</translation>
    </message>
    <message>
        <source>Flaschenvolumen [l]</source>
        <translation>Cylinder volume [l]</translation>
    </message>
    <message>
        <source>Fülldruck [bar]</source>
        <translation>Fill pressure [bar]</translation>
    </message>
    <message>
        <source>Reserve [bar]</source>
        <translation>Reserve [bar]</translation>
    </message>
    <message>
        <source>Grundzeit [min]</source>
        <translation>Bottom time [min]</translation>
    </message>
    <message>
        <source>Toleranz der Gasanalyse [± Prozentpunkte]</source>
        <translation>Gas analysis tolerance [± percentage points]</translation>
    </message>
    <message>
        <source>Toleranz des Dosierflusses [± %]</source>
        <translation>Dosing flow tolerance [± %]</translation>
    </message>
    <message>
        <source>Mitteldruck [bar]</source>
        <translation>Intermediate pressure [bar]</translation>
    </message>
    <message>
        <source>GF low [%]</source>
        <translation>GF low [%]</translation>
    </message>
    <message>
        <source>GF high [%]</source>
        <translation>GF high [%]</translation>
    </message>
    <message>
        <source>Loopvolumen [l]</source>
        <translation>Loop volume [l]</translation>
    </message>
    <message>
        <source>Spülungen auf der tiefsten Stufe</source>
        <translation>Flushes on the deepest level</translation>
    </message>
    <message>
        <source>Atemminutenvolumen beim Bailout [l/min]</source>
        <translation>Bailout breathing rate [l/min]</translation>
    </message>
    <message>
        <source>Das Dosiergas muss mehr als 0 und höchstens 100 % O2 haben</source>
        <translation>The dosing gas must hold more than 0 and at most 100 % O2</translation>
    </message>
    <message>
        <source>Der Dosierfluss muss größer als 0 sein</source>
        <translation>The dosing flow must be more than 0</translation>
    </message>
    <message>
        <source>Das Flaschenvolumen muss größer als 0 sein</source>
        <translation>The cylinder volume must be more than 0</translation>
    </message>
    <message>
        <source>Der Fülldruck muss größer als 0 sein</source>
        <translation>The fill pressure must be more than 0</translation>
    </message>
    <message>
        <source>Die Reserve muss zwischen 0 und dem Fülldruck liegen</source>
        <translation>The reserve must lie between 0 and the fill pressure</translation>
    </message>
    <message>
        <source>Die Grundzeit darf nicht negativ sein</source>
        <translation>The bottom time must not be negative</translation>
    </message>
    <message>
        <source>Die Toleranz der Gasanalyse muss zwischen 0 und 100 Prozentpunkten liegen</source>
        <translation>The gas analysis tolerance must lie between 0 and 100 percentage points</translation>
    </message>
    <message>
        <source>Die Toleranz des Dosierflusses muss zwischen 0 und 100 % liegen</source>
        <translation>The dosing flow tolerance must lie between 0 and 100 %</translation>
    </message>
    <message>
        <source>Der Mitteldruck darf nicht negativ sein (0: nicht geprüft)</source>
        <translation>The intermediate pressure must not be negative (0: not checked)</translation>
    </message>
    <message>
        <source>GF low muss größer als 0 und höchstens GF high sein</source>
        <translation>GF low must be more than 0 and at most GF high</translation>
    </message>
    <message>
        <source>GF high muss größer als 0 und höchstens 100 % sein</source>
        <translation>GF high must be more than 0 and at most 100 %</translation>
    </message>
    <message>
        <source>Das Loopvolumen muss größer als 0 sein</source>
        <translation>The loop volume must be more than 0</translation>
    </message>
    <message>
        <source>Die Spülungen müssen eine ganze Zahl von 0 bis 100 sein</source>
        <translation>The flushes must be a whole number from 0 to 100</translation>
    </message>
    <message>
        <source>Das Atemminutenvolumen beim Bailout muss größer als 0 sein</source>
        <translation>The bailout breathing rate must be more than 0</translation>
    </message>
    <message>
        <source>Ausrüstung prüfen</source>
        <translation>Check setup</translation>
    </message>
    <message>
        <source>Ausrüstung</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Tauchgang</source>
        <translation>Dive</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Eigene Ausrüstungen</source>
        <translation>Your setups</translation>
    </message>
    <message>
        <source>(keine gespeichert)</source>
        <translation>(none saved)</translation>
    </message>
    <message>
        <source>(keine gewählt)</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>&amp;Umbenennen…</source>
        <translation>&amp;Rename…</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Name der Ausrüstung (Dosiergas, Dosierfluss, Flasche, Füll- und Reservedruck):</source>
        <translation>Name of the setup (dosing gas, dosing flow, cylinder, fill and reserve pressure):</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Eine Ausrüstung dieses Namens gibt es schon.</source>
        <translation>A setup of this name exists already.</translation>
    </message>
    <message>
        <source>Dosiergas und Dosierfluss kommen aus der Planung, mit so vielen Stellen, dass die Prüfung findet, was die Planung fand. Was Analysegerät und Durchflussmesser runden, decken die Toleranzen ab.</source>
        <translation>Dosing gas and dosing flow come from the plan, with as many decimals as it takes for the check to find what the plan found. What the analyser and the flow meter round is covered by the tolerances.</translation>
    </message>
    <message>
        <source>nicht geprüft</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Stufe &amp;hinzufügen</source>
        <translation>&amp;Add level</translation>
    </message>
    <message>
        <source>Stufe &amp;entfernen</source>
        <translation>Re&amp;move level</translation>
    </message>
    <message>
        <source>Ohne Stufen ist der Tauchgang eine Stufe in der max. Einsatztiefe für die Grundzeit. Die Minuten einer Stufe schließen den Weg dorthin ein.</source>
        <translation>Without levels the dive is one level at the max. depth for the bottom time. A level&apos;s minutes include the way there.</translation>
    </message>
    <message>
        <source>Keine: Die Ausrüstung hält über den geplanten Tauchgang.</source>
        <translation>None: the setup holds over the planned dive.</translation>
    </message>
    <message>
        <source>Warnung: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Notice: </translation>
    </message>
    <message>
        <source>Die Ausrüstung „%1“ löschen?</source>
        <translation>Delete the setup “%1”?</translation>
    </message>
    <message>
        <source>Die gespeicherten Ausrüstungen in %1 lassen sich nicht lesen%2; die Liste bleibt leer, und die Datei wird nicht überschrieben.</source>
        <extracomment>%1 is the file, %2 the reason in brackets (or nothing).</extracomment>
        <translation>The saved setups in %1 cannot be read%2; the list stays empty, and the file is not written over.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt; die Liste bleibt leer. Vor dem nächsten Speichern wird die Datei unter einem Namen mit Datum aufbewahrt.</source>
        <translation>The file %1 is damaged; the list stays empty. Before the next save the file is kept under a name with the date.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Ausrüstungen von Nivalor in diesem Format; die Liste bleibt leer. Vor dem nächsten Speichern wird die Datei unter einem Namen mit Datum aufbewahrt.</source>
        <translation>The file %1 holds no Nivalor setups in this format; the list stays empty. Before the next save the file is kept under a name with the date.</translation>
    </message>
    <message>
        <source>Die Datei %1 wird gerade von einem anderen Programm geändert; nichts wurde gespeichert. Bitte noch einmal versuchen.</source>
        <translation>The file %1 is being changed by another program; nothing was saved. Please try again.</translation>
    </message>
    <message>
        <source>Die Ausrüstungen ließen sich nicht nach %1 schreiben%2; die Datei ist unverändert.</source>
        <translation>The setups could not be written to %1%2; the file is unchanged.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: höchstens %1 Zeichen.</source>
        <translation>The name is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>ohne Namen</source>
        <translation>without a name</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <extracomment>A setup left out of the list: %1 its name, %2 why.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Nicht in der Liste, weil unbrauchbar, aber in %1 unverändert aufbewahrt: %2.</source>
        <translation>Not in the list, as they cannot be used, but kept unchanged in %1: %2.</translation>
    </message>
    <message>
        <source>Die bisherige Datei %1 war beschädigt oder nicht von Nivalor; sie liegt jetzt unter %2.</source>
        <translation>The former file %1 was damaged or not Nivalor&apos;s; it is now at %2.</translation>
    </message>
    <message>
        <source>die gespeicherte Ausrüstung &apos;%1&apos; ist unbrauchbar: %2</source>
        <translation>the saved setup &apos;%1&apos; cannot be used: %2</translation>
    </message>
    <message>
        <source>Die Ausrüstung „%1“ hat %2 %3, außerhalb dessen, was das Feld fasst (%4 bis %5). Sie wird nicht übernommen und bleibt gespeichert, wie sie ist; nivalor-calc --setup prüft sie.</source>
        <extracomment>%1 is the setup&apos;s name, %2 the field&apos;s, %3 its saved value, %4 and %5 what the field holds.</extracomment>
        <translation>The setup “%1” has %2 %3, beyond what the field holds (%4 to %5). It is not taken, and stays saved as it is; nivalor-calc --setup checks it.</translation>
    </message>
    <message>
        <source>Die Liste ist voll: höchstens %1 Ausrüstungen. Bitte zuerst eine löschen.</source>
        <translation>The list is full: at most %1 setups. Please delete one first.</translation>
    </message>
    <message>
        <source>%1 l Flaschenvolumen? Flaschenvolumen in Litern, etwa %2 bis %3</source>
        <translation>%1 l cylinder volume? Cylinder volume in litres, about %2 to %3</translation>
    </message>
    <message>
        <source>%1 bar Fülldruck? Fülldruck in bar, etwa %2 bis %3</source>
        <translation>%1 bar fill pressure? Fill pressure in bar, about %2 to %3</translation>
    </message>
    <message>
        <source>%1 bar Reserve? Reserve in bar, %2 bis %3 (höchstens der Fülldruck)</source>
        <translation>%1 bar reserve? Reserve in bar, %2 to %3 (at most the fill pressure)</translation>
    </message>
    <message>
        <source>%1 Prozentpunkte Toleranz der Gasanalyse? Toleranz in Prozentpunkten, etwa %2 bis %3 (0: keine Toleranz)</source>
        <translation>%1 percentage points gas analysis tolerance? Tolerance in percentage points, about %2 to %3 (0: no tolerance)</translation>
    </message>
    <message>
        <source>%1 % Toleranz des Dosierflusses? Toleranz in Prozent, etwa %2 bis %3 (0: keine Toleranz)</source>
        <translation>%1 % dosing flow tolerance? Tolerance in percent, about %2 to %3 (0: no tolerance)</translation>
    </message>
    <message>
        <source>%1 bar Mitteldruck? Mitteldruck in bar, etwa %2 bis %3 (0: nicht geprüft)</source>
        <translation>%1 bar intermediate pressure? Intermediate pressure in bar, about %2 to %3 (0: not checked)</translation>
    </message>
    <message>
        <source>%1 l Loopvolumen? Loopvolumen in Litern, etwa %2 bis %3</source>
        <translation>%1 l loop volume? Loop volume in litres, about %2 to %3</translation>
    </message>
    <message>
        <source>%1 l/min Atemminutenvolumen beim Bailout? Atemminutenvolumen in l/min, etwa %2 bis %3</source>
        <translation>%1 l/min bailout breathing rate? Breathing rate in l/min, about %2 to %3</translation>
    </message>
    <message>
        <source>; in psi wären %1 psi %2 bar</source>
        <translation>; in psi, %1 psi would be %2 bar</translation>
    </message>
    <message>
        <source>; als Kubikfuß Gas gelesen wären %1 cu ft bei %2 bar %3 l</source>
        <extracomment>%2 is the fill pressure the cubic feet of gas are held at.</extracomment>
        <translation>; read as cubic feet of gas, %1 cu ft at %2 bar would be %3 l</translation>
    </message>
    <message>
        <source>; als Anteil gelesen: %1 = %2 Prozentpunkte</source>
        <translation>; read as a fraction: %1 = %2 percentage points</translation>
    </message>
    <message>
        <source>; als Anteil gelesen: %1 = %2 %</source>
        <translation>; read as a fraction: %1 = %2 %</translation>
    </message>
    <message>
        <source>; in l/s wären %1 l/s %2 l/min</source>
        <translation>; in l/s, %1 l/s would be %2 l/min</translation>
    </message>
    <message>
        <source>%1 bis zum Fülldruck</source>
        <translation>%1 up to the fill pressure</translation>
    </message>
    <message>
        <source>0 oder %1 bis %2</source>
        <extracomment>The range of a field where 0 stands for &quot;not known&quot; or &quot;none&quot;.</extracomment>
        <translation>0 or %1 to %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>mindestens der Weg hinab auf --t-max (%1 m/min)</source>
        <translation>at least the way down to --t-max (%1 m/min)</translation>
    </message>
    <message>
        <source>Letzter Stopp [m]</source>
        <translation>Last stop [m]</translation>
    </message>
    <message>
        <source>Bailout-Gas [% O2]</source>
        <translation>Bailout gas [% O2]</translation>
    </message>
    <message>
        <source>Bailout-Flasche [l]</source>
        <translation>Bailout cylinder [l]</translation>
    </message>
    <message>
        <source>Fülldruck der Bailout-Flasche [bar]</source>
        <translation>Bailout cylinder fill [bar]</translation>
    </message>
    <message>
        <source>Deko-Gas [% O2]</source>
        <translation>Deco gas [% O2]</translation>
    </message>
    <message>
        <source>Deko-Flasche [l]</source>
        <translation>Deco cylinder [l]</translation>
    </message>
    <message>
        <source>Fülldruck der Deko-Flasche [bar]</source>
        <translation>Deco cylinder fill [bar]</translation>
    </message>
    <message>
        <source>Wechsel auf das Deko-Gas [m]</source>
        <translation>Switch to the deco gas [m]</translation>
    </message>
    <message>
        <source>das Dosiergas</source>
        <extracomment>No bailout gas of its own: the bailout breathes the dosing gas.</extracomment>
        <translation>the dosing gas</translation>
    </message>
    <message>
        <source>die Flasche des Geräts</source>
        <translation>the unit&apos;s cylinder</translation>
    </message>
    <message>
        <source>bei seiner MOD</source>
        <translation>at its MOD</translation>
    </message>
    <message>
        <source>Der letzte Stopp liegt auf 3 oder 6 m</source>
        <translation>The last stop lies at 3 or 6 m</translation>
    </message>
    <message>
        <source>Ein eigenes Bailout-Gas braucht seine Flasche: ein Volumen über 0</source>
        <translation>A bailout gas of its own needs its cylinder: a volume above 0</translation>
    </message>
    <message>
        <source>Ein eigenes Bailout-Gas braucht seinen Fülldruck: über 0</source>
        <translation>A bailout gas of its own needs its fill pressure: above 0</translation>
    </message>
    <message>
        <source>Ein Deko-Gas braucht seine Flasche: ein Volumen über 0</source>
        <translation>A deco gas needs its cylinder: a volume above 0</translation>
    </message>
    <message>
        <source>Ein Deko-Gas braucht seinen Fülldruck: über 0</source>
        <translation>A deco gas needs its fill pressure: above 0</translation>
    </message>
    <message>
        <source>Die Wechseltiefe darf nicht negativ sein (0: bei seiner MOD)</source>
        <translation>The switch depth must not be negative (0: at its MOD)</translation>
    </message>
    <message>
        <source>%1 l Flasche? Flaschenvolumen in Litern, etwa %2 bis %3 (0: keine)</source>
        <translation>%1 l cylinder? Cylinder volume in litres, about %2 to %3 (0: none)</translation>
    </message>
    <message>
        <source>%1 bar Fülldruck? Fülldruck in bar, etwa %2 bis %3 (0: keine Flasche)</source>
        <translation>%1 bar fill pressure? Fill pressure in bar, about %2 to %3 (0: no cylinder)</translation>
    </message>
    <message>
        <source>De&amp;kompression geplant</source>
        <translation>Decompression &amp;planned</translation>
    </message>
    <message>
        <source>Das Bailout-Gas muss mindestens 16 und höchstens 100 % O2 haben, sonst ist es an der Oberfläche hypoxisch (0: das Dosiergas)</source>
        <translation>The bailout gas must hold at least 16 and at most 100 % O2, or it is hypoxic at the surface (0: the dosing gas)</translation>
    </message>
    <message>
        <source>Das Deko-Gas muss mindestens 16 und höchstens 100 % O2 haben, sonst ist es an der Oberfläche hypoxisch (0: keins)</source>
        <translation>The deco gas must hold at least 16 and at most 100 % O2, or it is hypoxic at the surface (0: none)</translation>
    </message>
    <message>
        <source>Das Bailout-Gas muss hier mindestens %1 und höchstens 100 % O2 haben, sonst ist es an der Oberfläche (%2 bar) hypoxisch (0: das Dosiergas)</source>
        <extracomment>%1 the least O2 [%] a gas needs at this surface, %2 the surface pressure.</extracomment>
        <translation>The bailout gas must have at least %1 and at most 100 % O2 here, or it is hypoxic at the surface (%2 bar) (0: the dosing gas)</translation>
    </message>
    <message>
        <source>Das Deko-Gas muss hier mindestens %1 und höchstens 100 % O2 haben, sonst ist es an der Oberfläche (%2 bar) hypoxisch (0: keins)</source>
        <translation>The deco gas must have at least %1 and at most 100 % O2 here, or it is hypoxic at the surface (%2 bar) (0: none)</translation>
    </message>
    <message>
        <source>Tag und Ort</source>
        <translation>Day and site</translation>
    </message>
    <message>
        <source>Tauchgang &amp;davor hinzufügen</source>
        <translation>Add a dive &amp;before</translation>
    </message>
    <message>
        <source>Tauchgang ent&amp;fernen</source>
        <translation>Remove di&amp;ve</translation>
    </message>
    <message>
        <source>Die Tauchgänge des Tages vor dem geprüften, je eine Stufe mit dem Weg dorthin, und die Pause an der Oberfläche danach. Ohne sie ist der geprüfte der erste des Tages.</source>
        <translation>The day&apos;s dives before the checked one, one level each with the way down, and the surface interval after each. Without them the checked dive is the day&apos;s first.</translation>
    </message>
    <message>
        <source>Tiefe [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Pause danach [min]</source>
        <translation>Interval after [min]</translation>
    </message>
    <message>
        <source>Tage in Folge (REPEX)</source>
        <translation>Days in a row (REPEX)</translation>
    </message>
    <message>
        <source>Höhe des Tauchplatzes [m]</source>
        <translation>Altitude of the dive site [m]</translation>
    </message>
    <message>
        <source>keine: 1 bar wie im Hauptfenster</source>
        <translation>none: 1 bar as in the main window</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>10 m je bar wie im Hauptfenster</source>
        <translation>10 m per bar as in the main window</translation>
    </message>
    <message>
        <source>Salzwasser</source>
        <translation>Sea water</translation>
    </message>
    <message>
        <source>Süßwasser</source>
        <translation>Fresh water</translation>
    </message>
    <message>
        <source>Grenzen und Toleranzen</source>
        <translation>Limits and tolerances</translation>
    </message>
    <message>
        <source>Eckwerte</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>Klick oder Eingabetaste: zum Feld, das es betrifft</source>
        <translation>Click or Enter: go to the field it concerns</translation>
    </message>
    <message>
        <source>Nicht geprüft: Ein Feld hält einen Wert, den es nicht geben kann.</source>
        <translation>Not checked: a field holds a value that cannot be.</translation>
    </message>
    <message>
        <source>Rück&amp;gängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Nicht so tauchen: eine Warnung.</source>
        <translation>Do not dive this: one warning.</translation>
    </message>
    <message>
        <source>Tauchbar, mit einem Hinweis zum Vorgehen.</source>
        <translation>Fit to dive, with one notice on the procedure.</translation>
    </message>
    <message>
        <source>Tauchbar: keine Warnung, kein Hinweis.</source>
        <translation>Fit to dive: no warning, no notice.</translation>
    </message>
    <message>
        <source>%1 (Feld: %2)</source>
        <extracomment>A warning or notice, then the field a diver changes first to meet it.</extracomment>
        <translation>%1 (field: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Nicht so tauchen: %n Warnungen, die ernsteste zuerst.</source>
        <extracomment>Two or more warnings: do not dive the setup as it is.</extracomment>
        <translation>
            <numerusform>Do not dive this: %n warning.</numerusform>
            <numerusform>Do not dive this: %n warnings, the most serious first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tauchbar, mit %n Hinweisen zum Vorgehen.</source>
        <extracomment>Two or more notices.</extracomment>
        <translation>
            <numerusform>Fit to dive, with %n notice on the procedure.</numerusform>
            <numerusform>Fit to dive, with %n notices on the procedure.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Slider</name>
    <message>
        <source>Ungültiger Bereich für den Schieberegler: Minimum %1 ist größer als Maximum %2</source>
        <translation>Invalid range for the slider: minimum %1 is greater than maximum %2</translation>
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
<context>
    <name>Words</name>
    <message>
        <source>%1 m und %2 l/min</source>
        <extracomment>A corner of the plan: %1 is its depth, %2 its consumption.</extracomment>
        <translation>%1 m and %2 l/min</translation>
    </message>
    <message>
        <source>bei %1: %2</source>
        <extracomment>%1 is a corner (&quot;0,0 m und 0,3 l/min&quot;), %2 the loop pO2 there.</extracomment>
        <translation>at %1: %2</translation>
    </message>
    <message>
        <source>kein Wert</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>kein stabiler Zustand</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <extracomment>No no-stop limit: the dive could stay on this level for ever.</extracomment>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>über der NOAA-Tabelle</source>
        <translation>beyond the NOAA table</translation>
    </message>
    <message>
        <source>keine bis %1 l/min</source>
        <translation>none up to %1 l/min</translation>
    </message>
    <message>
        <source>%1 % O2, %2 l/min</source>
        <extracomment>A dosing: the dosing gas&apos;s O2 percentage and the flow, as mixed and set.</extracomment>
        <translation>%1 % O2, %2 l/min</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
</context>
</TS>
