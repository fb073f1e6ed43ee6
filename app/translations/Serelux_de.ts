<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Ihre Augen verdienen eine Pause</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>Augenschutz</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Farbschwäche</translation>
    </message>
    <message>
        <source>ePaper</source>
        <translation>ePaper</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Softblue</source>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <translation>Rennspiel</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>Ihre Pausenquote ist gegenüber dem Vormonat gestiegen.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>Ihre Pausenquote ist gegenüber dem Vormonat gesunken.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>Ihre Pausenquote ist gleich geblieben wie im Vormonat.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>Ihre Pausenquote ist gegenüber der Vorwoche gestiegen.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>Ihre Pausenquote ist gegenüber der Vorwoche gesunken.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>Ihre Pausenquote ist gleich geblieben wie in der Vorwoche.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>Diesen Monat gab es mehr Lichterinnerungen als im Vormonat.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>Diesen Monat gab es weniger Lichterinnerungen als im Vormonat.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>Das Umgebungslicht war diesen Monat so stabil wie im Vormonat.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>Der Blaulichtschutz war diesen Monat deutlich länger aktiv als im Vormonat.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>Der Blaulichtschutz war diesen Monat deutlich kürzer aktiv als im Vormonat.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>Der Blaulichtschutz war diesen Monat etwa so lange aktiv wie im Vormonat.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>Der Blaulichtschutz war diese Woche deutlich länger aktiv als in der Vorwoche.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>Der Blaulichtschutz war diese Woche deutlich kürzer aktiv als in der Vorwoche.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>Der Blaulichtschutz war diese Woche etwa so lange aktiv wie in der Vorwoche.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diesen Monat höher als im Vormonat.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diesen Monat niedriger als im Vormonat.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diesen Monat gleich wie im Vormonat.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diese Woche höher als in der Vorwoche.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diese Woche niedriger als in der Vorwoche.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>Ihre durchschnittliche Bildschirmzeit ist diese Woche gleich wie in der Vorwoche.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>Diesen Monat gab es mehr Abstandserinnerungen als im Vormonat.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>Diesen Monat gab es weniger Abstandserinnerungen als im Vormonat.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>Der Bildschirmabstand war diesen Monat so stabil wie im Vormonat.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>Oft zu dunkel</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>Angemessen</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>Manchmal zu dunkel</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>Oft zu nah</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>Manchmal zu nah</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>Heute, %2. %1</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>Zu dunkel hier, bitte schalten Sie das Licht ein.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>Zu nah am Bildschirm, bitte halten Sie Abstand.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>Ihre Augen verdienen eine Pause.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>Zum Entsperren bitte die richtige Antwort eingeben</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>Der Timer ist pausiert.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>Abstandserinnerung eingeschaltet</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Lichterinnerung eingeschaltet</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>function</source>
        <translation>eingeschaltet</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>Mal</translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>ScreenChartView</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source> hr </source>
        <translation> Std. </translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <translation>Ziel festlegen</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>Letzter Countdown</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>Der Bildschirm ist gesperrt.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>Pausenzeit</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>Jetzt testen</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Tobble</source>
        <translation>Tobble</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Corvane Serelux</source>
        <translation>Corvane Serelux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>unterstützt</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Helligkeit von %1</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>Kein Monitor ausgewählt</translation>
    </message>
</context>
</TS>
