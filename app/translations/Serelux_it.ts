<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>I tuoi occhi meritano una pausa</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>Modalità Cura</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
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
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luce blu ridotta</translation>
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
        <translation>Corse</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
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
        <translation>Il tuo tasso di pause è aumentato rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>Il tuo tasso di pause è diminuito rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>Il tuo tasso di pause è uguale al mese scorso.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>Il tuo tasso di pause è aumentato rispetto alla settimana scorsa.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>Il tuo tasso di pause è diminuito rispetto alla settimana scorsa.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>Il tuo tasso di pause è uguale alla settimana scorsa.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>Questo mese gli avvisi luce sono aumentati rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>Questo mese gli avvisi luce sono diminuiti rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>La stabilità della luce ambientale è uguale al mese scorso.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>Questo mese la protezione luce blu è aumentata molto rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>Questo mese la protezione luce blu è diminuita molto rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>Questo mese la protezione luce blu è quasi uguale al mese scorso.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>Questa settimana la protezione luce blu è aumentata molto rispetto alla scorsa.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>Questa settimana la protezione luce blu è diminuita molto rispetto alla scorsa.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>Questa settimana la protezione luce blu è quasi uguale alla scorsa.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>Questo mese il tuo tempo schermo medio è più alto del mese scorso.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>Questo mese il tuo tempo schermo medio è più basso del mese scorso.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>Questo mese il tuo tempo schermo medio è uguale al mese scorso.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>Questa settimana il tuo tempo schermo medio è più alto della scorsa.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>Questa settimana il tuo tempo schermo medio è più basso della scorsa.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>Questa settimana il tuo tempo schermo medio è uguale alla scorsa.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>Questo mese gli avvisi distanza sono aumentati rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>Questo mese gli avvisi distanza sono diminuiti rispetto al mese scorso.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>La stabilità della distanza dallo schermo è uguale al mese scorso.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>Spesso troppo buio</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>Adeguato</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>A volte troppo buio</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>Spesso troppo vicino</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>A volte troppo vicino</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>Oggi, %2 %1</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>C&apos;è poca luce, accendi la luce.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>Sei troppo vicino allo schermo, allontanati un po&apos;.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>I tuoi occhi meritano una pausa.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>Per sbloccare, inserisci la risposta corretta</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>Timer in pausa.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>Avviso distanza attivato</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Avviso luce attivato</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>function</source>
        <translation>attivata</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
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
        <translation> h </translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Obiettivo</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>Ultimo conto alla rovescia</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>Lo schermo è bloccato.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>Tempo di pausa</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>Prova ora</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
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
        <translation>Monitor</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>supportato</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non supportato</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Luminosità di %1</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>Nessun monitor selezionato</translation>
    </message>
</context>
</TS>
