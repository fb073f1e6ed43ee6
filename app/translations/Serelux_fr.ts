<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>Taux de pauses réalisées</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>Nombre de pauses prises</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>Une minute de pause par heure&#xa0;: badges Serelo.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. &quot;3 / 5 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>Démarrer Serelux automatiquement</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>Garder Serelux actif après fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>Réduire Serelux quand le minuteur démarre</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>Activer le minuteur flottant</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>Lumière ambiante</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>Rappel de luminosité</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>Stabilité de la lumière ambiante</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>Conseil&#xa0;: activez la fonction L.D.</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>Profitez d&apos;un confort visuel optimal&#xa0;: la luminosité et la température de couleur de l&apos;écran s&apos;adaptent automatiquement à l&apos;environnement.</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>Conseil&#xa0;: activez le rappel de luminosité</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>Un éclairage insuffisant peut fatiguer les yeux et causer inconfort et troubles visuels.</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>Quitter Serelux</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>Voulez-vous vraiment quitter Serelux&#xa0;? Votre progression sera perdue.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Arrêter le minuteur</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>Pour déverrouiller, saisissez la réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that confirms the answer typed into the arithmetic question; nothing is sent</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>L&apos;écran sera verrouillé si vous arrêtez le minuteur. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button: stop the break timer</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Appareil introuvable</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>Veuillez mettre à jour le choix de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>Plusieurs moniteurs</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>Votre ordinateur ne prend en charge qu&apos;un seul moniteur. Débranchez les autres.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: look for the monitors again once the others are unplugged</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>Changement de thème</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>Redémarrez Serelux pour appliquer le nouveau thème.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>Redémarrez Serelux pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>Durée de la pause imposée</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>Choisissez combien de temps vos yeux se reposent.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>Temps d&apos;écran quotidien</translation>
    </message>
</context>
<context>
    <name>ArithmeticPopup</name>
    <message>
        <source>%1 x %2 = ?</source>
        <translation>%1 x %2 =&#xa0;?</translation>
    </message>
</context>
<context>
    <name>BlueLightLevelBar</name>
    <message>
        <source>Supported under Low Blue Light mode</source>
        <translation>Disponible en mode Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Disponible en mode Softblue</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Label of the bar that sets the low-blue-light level</extracomment>
        <translation>Lumière bleue réduite</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>Protection contre la lumière bleue</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>Durée totale avec la protection contre la lumière bleue activée.</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>Réduire la lumière bleue atténue la fatigue visuelle due aux longues heures d&apos;écran. Nous vous conseillons d&apos;activer la Lumière bleue réduite.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Vos yeux méritent une pause</translation>
    </message>
</context>
<context>
    <name>ColorModeSelectPopup</name>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Button: use the chosen picture mode</extracomment>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane souhaite vous offrir la meilleure expérience possible. Ce logiciel collecte donc certaines données et les transfère pour comprendre </translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <extracomment>Monitor picture mode that protects the eyes</extracomment>
        <translation>Mode Soin</translation>
    </message>
    <message>
        <source>Coding</source>
        <extracomment>Monitor picture mode for programming</extracomment>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <extracomment>Monitor picture mode for people with colour vision deficiency</extracomment>
        <translation>Daltonisme</translation>
    </message>
    <message>
        <source>ePaper</source>
        <extracomment>Monitor picture mode that looks like electronic paper</extracomment>
        <translation>ePaper</translation>
    </message>
    <message>
        <source>ECO</source>
        <extracomment>Monitor picture mode that saves energy; usually kept in Latin letters</extracomment>
        <translation>ECO</translation>
    </message>
    <message>
        <source>FPS</source>
        <extracomment>Monitor picture mode for first-person shooter games; kept as it is</extracomment>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Monitor picture mode for games</extracomment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Monitor picture mode that filters blue light</extracomment>
        <translation>Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Softblue</source>
        <extracomment>Monitor picture mode of the maker; a name</extracomment>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <extracomment>Monitor picture mode for films</extracomment>
        <translation>Film</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <extracomment>Monitor picture mode for racing games</extracomment>
        <translation>Course</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>Monitor picture mode for reading text</extracomment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Monitor picture mode: the standard settings</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Monitor picture mode the user has set up: user-defined, custom</extracomment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Cinema</source>
        <extracomment>Monitor picture mode for films in a cinema look</extracomment>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month May: in English one word serves as its full and its short name</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Short name of the month January, before a day in a date range</extracomment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Short name of the month February, before a day in a date range</extracomment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Short name of the month March, before a day in a date range</extracomment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Short name of the month April, before a day in a date range</extracomment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Short name of the month June, before a day in a date range</extracomment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Short name of the month July, before a day in a date range</extracomment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Short name of the month August, before a day in a date range</extracomment>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Short name of the month September, before a day in a date range</extracomment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Short name of the month October, before a day in a date range</extracomment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Short name of the month November, before a day in a date range</extracomment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Short name of the month December, before a day in a date range</extracomment>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Su</source>
        <extracomment>Sunday, shortest form, under a bar of a report chart</extracomment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mo</source>
        <extracomment>Monday, shortest form, under a bar of a report chart</extracomment>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <extracomment>Tuesday, shortest form, under a bar of a report chart</extracomment>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <extracomment>Wednesday, shortest form, under a bar of a report chart</extracomment>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <extracomment>Thursday, shortest form, under a bar of a report chart</extracomment>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <extracomment>Friday, shortest form, under a bar of a report chart</extracomment>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <extracomment>Saturday, shortest form, under a bar of a report chart</extracomment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Afternoon marker after a time of the 12-hour clock</extracomment>
        <translation>PM</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>Morning marker after a time of the 12-hour clock</extracomment>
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
        <translation>Ce mois-ci, les rappels de luminosité ont augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>Ce mois-ci, les rappels de luminosité ont diminué par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>La stabilité de la lumière ambiante est la même que le mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>Ce mois-ci, la protection contre la lumière bleue a nettement augmenté par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>Ce mois-ci, la protection contre la lumière bleue a nettement baissé par rapport au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>Ce mois-ci, la protection contre la lumière bleue est presque identique au mois dernier.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>Cette semaine, la protection contre la lumière bleue a nettement augmenté par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>Cette semaine, la protection contre la lumière bleue a nettement baissé par rapport à la semaine dernière.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>Cette semaine, la protection contre la lumière bleue est presque identique à la semaine dernière.</translation>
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
        <extracomment>Verdict on the past week: often the room was too dark</extracomment>
        <translation>Souvent trop sombre</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <extracomment>Verdict on the past week: fine, within the right range</extracomment>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <extracomment>Verdict on the past week: sometimes the room was too dark</extracomment>
        <translation>Parfois trop sombre</translation>
    </message>
    <message>
        <source>Often too close</source>
        <extracomment>Verdict on the past week: often the user sat too close to the screen</extracomment>
        <translation>Souvent trop près</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <extracomment>Verdict on the past week: sometimes the user sat too close to the screen</extracomment>
        <translation>Parfois trop près</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>%1 is today&apos;s date, written by the date format &quot;MMMM dd&quot; of this language</extracomment>
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>Date format of a day of a month (Qt date format: MMMM the month&apos;s name, d or dd the day), e.g. &quot;d MMMM&quot; or &quot;M月d日&quot;</extracomment>
        <translation>d MMMM</translation>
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
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>Toutes les fonctions sont prises en charge.</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>Certaines fonctions ne sont pas prises en charge sur cet appareil.</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>Le chipset de votre ordinateur ne gère qu&apos;un seul moniteur</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <extracomment>Tool tip of the button that chooses the monitor</extracomment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <extracomment>Label of the low-blue-light level shields on the home screen</extracomment>
        <translation>Protection contre la lumière bleue</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>Indisponible en mode HDR</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <extracomment>Label over the monitor&apos;s current picture mode</extracomment>
        <translation>Mode couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <extracomment>Switch: remind the user when the room is too dark</extracomment>
        <translation>Rappel de luminosité</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <extracomment>Switch: remind the user when sitting too close to the screen</extracomment>
        <translation>Rappel de distance</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>DeviceUnsupportedSection</name>
    <message>
        <source>Lumidapt</source>
        <translation>Lumidapt</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Color weakness mode</source>
        <translation>Mode daltonisme</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>J&apos;ai lu les conditions d&apos;utilisation et j&apos;accepte que Corvane collecte et traite mes données aux fins ci-dessus.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>End-User License Agreement (EULA) Software license terms</source>
        <translation>Contrat de licence utilisateur final (CLUF)&#xa0;: conditions du logiciel</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>J&apos;ai lu et j&apos;accepte les conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>FeatureSuggestion</name>
    <message>
        <source>processing</source>
        <extracomment>Button: the suggested feature has been switched on and is at work</extracomment>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Essayer</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>J&apos;ai lu les conditions d&apos;utilisation et j&apos;accepte que Corvane collecte et traite mes données aux fins ci-dessus.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>Notifications sonores</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Rapport Serelo</translation>
    </message>
</context>
<context>
    <name>GoalSettingPopup</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The daily goal in hours, the number drawn large before the unit, e.g. &quot;8 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpSetting</name>
    <message>
        <source>Update is available.</source>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>RECHERCHER LES MISES À JOUR</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Vous avez la dernière version.</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>Pas de connexion Internet. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>Mise à jour auto</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>Dernière vérification&#xa0;: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Device Language</source>
        <translation>Langue de l&apos;appareil</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: use the chosen language (the program restarts)</extracomment>
        <translation>Appliquer</translation>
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
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>Téléchargement de la mise à jour. Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>Le téléchargement a échoué. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>Voulez-vous vraiment annuler le téléchargement de la nouvelle version&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: go on downloading the update</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Dialog title: a warning (not enough disk space for the update), not a reminder</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>Espace disque insuffisant pour télécharger la mise à jour.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>Avis de mise à jour</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>Confirmez la mise à jour ou annulez pour garder la version actuelle.</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>Après la mise à jour, les modèles suivants ne seront plus pris en charge.</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>Version actuelle&#xa0;: v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>Dernière version&#xa0;: v%1</translation>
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
        <translation>Rappel de distance activé</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Rappel de luminosité activé</translation>
    </message>
    <message>
        <source>Activated %1 function</source>
        <translation>Fonction %1 activée</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>A count shown after a number in the usage report, e.g. &quot;4 times&quot;</extracomment>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <extracomment>Unit after a number of hours, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after a number of minutes, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>ScreenChartView</name>
    <message>
        <source>h</source>
        <extracomment>Unit after the hours of a chart axis, e.g. &quot;6h&quot;; one or two letters</extracomment>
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
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>Distance à l&apos;écran</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>Rappel de distance</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>Stabilité de la distance</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>Conseil&#xa0;: activez le rappel de distance</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>Être trop près de l&apos;écran sollicite les yeux et entraîne fatigue et inconfort.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <extracomment>Button: set the daily screen-time goal</extracomment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Avg</source>
        <extracomment>Chart legend: the average line; short</extracomment>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Chart legend: the screen-time goal line; short</extracomment>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>Temps d&apos;écran</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>Ces sept derniers jours</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Rapport Serelo</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Temps d&apos;écran</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>Protection contre la lumière bleue</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>Taux de pauses réalisées</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>Stabilité de la lumière ambiante</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>Stabilité de la distance</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>Le minuteur Serelux est en cours</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Reprendre le minuteur</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>Annuler le minuteur</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>Ouvrir Serelux</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>Quitter Serelux</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <extracomment>Shown while the final seconds before the break count down: the last, final countdown (not the previous one)</extracomment>
        <translation>Dernier décompte</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>L&apos;écran est verrouillé.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <extracomment>Shown over the time left of a break</extracomment>
        <translation>Temps de pause</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Reminder</source>
        <extracomment>Name of the sound played with a break reminder</extracomment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>Name of the sound played while the last seconds before a break count down</extracomment>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>Notifications sonores</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <extracomment>Button: switch the suggested feature on now</extracomment>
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
    <name>ThemePage</name>
    <message>
        <source>Tobble</source>
        <translation>Tobble</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <extracomment>Title of the break timer on the home screen</extracomment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tool tip of the button that stops the break timer</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool tip: pause the running break timer</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Tool tip: go on with the paused break timer</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Tool tip: start the break timer</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Break time</source>
        <extracomment>Tool tip of the button that sets how long a break lasts</extracomment>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Tool tip of the button that chooses how the timer ends: lock, break or reminder</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <extracomment>Timer mode: the screen locks when the countdown ends</extracomment>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Force Break</source>
        <extracomment>Timer mode: a break the user has to take, shown full screen</extracomment>
        <translation>Pause imposée</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <extracomment>Timer mode: a reminder to take a break</extracomment>
        <translation>Rappel de pause</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Tool tip of the button that chooses how often the timer starts again</extracomment>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <extracomment>The timer does not start again</extracomment>
        <translation>Pas de répétition</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>Répéter une fois</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>Répéter deux fois</translation>
    </message>
    <message>
        <source>Continuously</source>
        <extracomment>The timer starts again after every break, without end</extracomment>
        <translation>En continu</translation>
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
    <name>UploadLogPopup</name>
    <message>
        <source>No network connection</source>
        <translation>Aucune connexion réseau</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>Pas de connexion Internet. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID du journal</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>Copiez l&apos;ID du journal et envoyez-le au service client Corvane. Nous serons ravis de vous aider.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
</TS>
