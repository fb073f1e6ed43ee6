<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Sus ojos merecen un descanso</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>Modo cuidado</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programación</translation>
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
        <translation>Juego</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul baja</translation>
    </message>
    <message>
        <source>Softblue</source>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <translation>Carreras</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic.</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>M</translation>
    </message>
    <message>
        <source>We</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>S</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>Su tasa de pausas ha aumentado respecto al mes pasado.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>Su tasa de pausas ha bajado respecto al mes pasado.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>Su tasa de pausas es igual que el mes pasado.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>Su tasa de pausas ha aumentado respecto a la semana pasada.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>Su tasa de pausas ha bajado respecto a la semana pasada.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>Su tasa de pausas es igual que la semana pasada.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>Este mes ha habido más avisos de luz que el mes pasado.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>Este mes ha habido menos avisos de luz que el mes pasado.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>La estabilidad de la luz ambiental es igual que el mes pasado.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>Este mes la protección de luz azul ha aumentado mucho respecto al mes pasado.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>Este mes la protección de luz azul ha bajado mucho respecto al mes pasado.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>Este mes la protección de luz azul es casi igual que el mes pasado.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>Esta semana la protección de luz azul ha aumentado mucho respecto a la anterior.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>Esta semana la protección de luz azul ha bajado mucho respecto a la anterior.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>Esta semana la protección de luz azul es casi igual que la anterior.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>Este mes su tiempo de pantalla medio es mayor que el mes pasado.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>Este mes su tiempo de pantalla medio es menor que el mes pasado.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>Este mes su tiempo de pantalla medio es igual que el mes pasado.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>Esta semana su tiempo de pantalla medio es mayor que la anterior.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>Esta semana su tiempo de pantalla medio es menor que la anterior.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>Esta semana su tiempo de pantalla medio es igual que la anterior.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>Este mes ha habido más avisos de distancia que el mes pasado.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>Este mes ha habido menos avisos de distancia que el mes pasado.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>La estabilidad de la distancia a la pantalla es igual que el mes pasado.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>A menudo muy oscuro</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>Adecuado</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>A veces muy oscuro</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>A menudo muy cerca</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>A veces muy cerca</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>Hoy, %2 de %1</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>Hay poca luz; encienda la luz.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>Está muy cerca de la pantalla; aléjese un poco.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>Sus ojos merecen un descanso.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>Para desbloquear, escriba la respuesta correcta</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>Temporizador en pausa.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>Aviso de distancia activado</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Aviso de luz activado</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>function</source>
        <translation>activada</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>veces</translation>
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
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>Última cuenta atrás</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>La pantalla está bloqueada.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>Tiempo de pausa</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>Probar ahora</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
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
        <translation>Monitores</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>compatible</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no compatible</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Brillo de %1</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>Ningún monitor seleccionado</translation>
    </message>
</context>
</TS>
