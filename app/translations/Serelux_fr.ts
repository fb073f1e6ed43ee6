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
        <translation>Une minute de pause par heure : badges Serelo.</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Sem. passée</translation>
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
        <translation>Rappel lumière</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>Stabilité de la lumière ambiante</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>Conseil : activez la fonction L.D.</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>Profitez d&apos;un confort visuel optimal : la luminosité et la température de couleur de l&apos;écran s&apos;adaptent automatiquement à l&apos;environnement.</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>Conseil : activez le rappel lumière</translation>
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
        <translation>Voulez-vous vraiment quitter Serelux ? Votre progression sera perdue.</translation>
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
        <translation>Pour déverrouiller, saisissez la réponse :</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>L&apos;écran sera verrouillé si vous arrêtez le minuteur. Voulez-vous vraiment l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Stop</source>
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
        <translation>%1 x %2 = ?</translation>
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
        <translation>Lumière bleue réduite</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>Anti-lumière bleue</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>Durée totale avec la protection lumière bleue activée.</translation>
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
        <translation>Sem. passée</translation>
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
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>Anti-lumière bleue</translation>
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
        <translation>Mode couleur :</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>Rappel lumière</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>Rappel distance</translation>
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
        <translation>Licence utilisateur final (CLUF) : conditions du logiciel</translation>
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
    <message>
        <source>hrs</source>
        <translation>h</translation>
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
        <translation>VÉRIFIER MAJ</translation>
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
        <translation>Dernière vérification : </translation>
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
        <translation>Le téléchargement a échoué. Voulez-vous réessayer ?</translation>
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
        <translation>Voulez-vous vraiment annuler le téléchargement de la nouvelle version ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Warning</source>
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
        <translation>Version actuelle : v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>Dernière version : v%1</translation>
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
        <source>Activated %1 function</source>
        <translation>Fonction %1 activée</translation>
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
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>Distance à l&apos;écran</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>Rappel distance</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>Stabilité de la distance</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>Conseil : activez le rappel distance</translation>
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
        <translation>Sem. passée</translation>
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
        <translation>Anti-lumière bleue</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Countdown</source>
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
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Force Break</source>
        <translation>Pause imposée</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <translation>Rappel de pause</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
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
