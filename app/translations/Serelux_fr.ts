<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Vos yeux méritent une pause</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>Mode Soin</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonisme</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumière bleue réduite</translation>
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
        <translation>Course</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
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
        <translation>déc.</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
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
        <translation>Je</translation>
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
        <translation>Votre taux de pauses a augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>Votre taux de pauses a baissé par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>Votre taux de pauses est stable par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>Votre taux de pauses a augmenté par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>Votre taux de pauses a baissé par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>Votre taux de pauses est stable par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>Ce mois-ci, les rappels lumière ont augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>Ce mois-ci, les rappels lumière ont diminué par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>La stabilité de la lumière ambiante est la même que le mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>Ce mois-ci, la protection lumière bleue a nettement augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>Ce mois-ci, la protection lumière bleue a nettement baissé par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>Ce mois-ci, la protection lumière bleue est presque identique au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>Cette semaine, la protection lumière bleue a nettement augmenté par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>Cette semaine, la protection lumière bleue a nettement baissé par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>Cette semaine, la protection lumière bleue est presque identique à la semaine dernière.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>Ce mois-ci, votre temps d&apos;écran moyen est plus élevé que le mois dernier.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>Ce mois-ci, votre temps d&apos;écran moyen est plus faible que le mois dernier.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>Ce mois-ci, votre temps d&apos;écran moyen est le même que le mois dernier.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>Cette semaine, votre temps d&apos;écran moyen est plus élevé que la semaine dernière.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>Cette semaine, votre temps d&apos;écran moyen est plus faible que la semaine dernière.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>Cette semaine, votre temps d&apos;écran moyen est le même que la semaine dernière.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>Ce mois-ci, les rappels de distance ont augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>Ce mois-ci, les rappels de distance ont diminué par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>La stabilité de la distance à l&apos;écran est la même que le mois dernier.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>Souvent trop sombre</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>Parfois trop sombre</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>Souvent trop près</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>Parfois trop près</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>Aujourd&apos;hui, %2 %1</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>Il fait trop sombre, allumez la lumière.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>Vous êtes trop près de l&apos;écran, reculez un peu.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>Vos yeux méritent une pause.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>Pour déverrouiller, saisissez la bonne réponse</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>Minuteur en pause.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>Rappel distance activé</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Rappel lumière activé</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>function</source>
        <translation>activée</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>fois</translation>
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
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>Dernier décompte</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>L&apos;écran est verrouillé.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>Temps de pause</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>Essayer</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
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
        <translation>Moniteurs</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>pris en charge</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non pris en charge</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Luminosité de %1</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>Aucun moniteur sélectionné</translation>
    </message>
</context>
</TS>
