<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>Tasa de pausas cumplidas</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>Número de pausas realizadas</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>Un minuto de pausa cada hora: insignias de Serelo.</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana pasada</translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>Iniciar Serelux automáticamente</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>Mantener Serelux activo al cerrar la ventana</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>Minimizar Serelux al activar el temporizador</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>Activar temporizador flotante</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>Luz ambiental</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>Aviso de luz</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>Estabilidad de la luz ambiental</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>Sugerencia: active la función L.D.</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>Disfrute de la máxima comodidad visual: el brillo y la temperatura de color de la pantalla se ajustan solos al entorno.</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>Sugerencia: active el aviso de luz</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>La poca luz ambiental puede causar fatiga visual, molestias y problemas de visión.</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>Salir de Serelux</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>¿Seguro que quiere salir de Serelux? Perderá su progreso.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Detener temporizador</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>Para desbloquear, escriba la respuesta:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>Al detener el temporizador se bloqueará la pantalla. ¿Seguro que quiere detenerlo?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Dispositivo no encontrado</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>Vuelva a seleccionar el dispositivo.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>Varios monitores</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>Su ordenador solo admite un monitor. Desconecte los demás monitores.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>Cambio de tema</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>Reinicie Serelux para aplicar el nuevo tema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Cambio de idioma</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>Reinicie Serelux para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>Tiempo de pausa forzada</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>Elija cuánto tiempo descansarán sus ojos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>Tiempo de pantalla diario</translation>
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
        <translation>Disponible en modo Luz azul baja</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Disponible en modo Softblue</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul baja</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>Protección luz azul</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>Tiempo total con la protección de luz azul activada.</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>Reducir la luz azul alivia la fatiga visual por el uso prolongado de la pantalla. Le recomendamos activar la función Luz azul baja.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana pasada</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Sus ojos merecen un descanso</translation>
    </message>
</context>
<context>
    <name>ColorModeSelectPopup</name>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane quiere ofrecerle la mejor experiencia de uso. Por ello, este software recopilará y transferirá ciertos datos para entender </translation>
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
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>Todas las funciones son compatibles.</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>Algunas funciones no son compatibles con este dispositivo.</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>El chipset de su ordenador solo admite un monitor</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>Protección luz azul</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>No disponible en modo HDR</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>Aviso de luz</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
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
        <translation>Luz azul baja</translation>
    </message>
    <message>
        <source>Color weakness mode</source>
        <translation>Modo daltonismo</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>He leído las condiciones del servicio y acepto que Corvane recopile y trate mis datos para los fines indicados.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Acepto</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>End-User License Agreement (EULA) Software license terms</source>
        <translation>Licencia de usuario final (CLUF): términos del software</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>He leído y acepto las condiciones del servicio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>FeatureSuggestion</name>
    <message>
        <source>processing</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Probar ahora</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>He leído las condiciones del servicio y acepto que Corvane recopile y trate mis datos para los fines indicados.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Acepto</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>Avisos sonoros</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Informe Serelo</translation>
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
        <translation>Hay una actualización disponible.</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Esta es la versión más reciente.</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGAR</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>Sin conexión a Internet. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>Última comprobación: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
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
        <translation>Idioma del dispositivo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>Descargando la actualización. Puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>Detener descarga</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>No se pudo descargar el software. ¿Quiere volver a intentarlo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>¿Seguro que quiere cancelar la descarga de la nueva versión?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>No hay espacio suficiente para descargar la actualización.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>Aviso de actualización</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>Confirme la actualización o cancele para seguir usando la versión actual.</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>Tras la actualización, los siguientes modelos dejarán de ser compatibles.</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>Versión actual: v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>Última versión: v%1</translation>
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
        <source>Activated %1 function</source>
        <translation>Función %1 activada</translation>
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
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>Distancia a la pantalla</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>Estabilidad de la distancia</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>Sugerencia: active el aviso de distancia</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>Estar muy cerca de la pantalla fuerza la vista y causa fatiga y molestias.</translation>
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
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de pantalla</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana pasada</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>En los últimos siete días</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Informe Serelo</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de pantalla</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>Protección luz azul</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>Tasa de pausas cumplidas</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>Estabilidad de la luz ambiental</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>Estabilidad de la distancia</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>El temporizador de Serelux está en marcha</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar temporizador</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Pausar temporizador</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Reanudar temporizador</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>Cancelar temporizador</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>Abrir Serelux</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>Salir de Serelux</translation>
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
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>Avisos sonoros</translation>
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
    <name>ThemePage</name>
    <message>
        <source>Tobble</source>
        <translation>Tobble</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Tiempo de pausa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Force Break</source>
        <translation>Pausa forzada</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <translation>Aviso de pausa</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <translation>Sin repetición</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>Repetir una vez</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>Repetir dos veces</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>Siempre</translation>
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
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>Sin conexión a Internet. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID de registro</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>Copie el ID de registro y envíelo al servicio de atención al cliente de Corvane. Estaremos encantados de ayudarle.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
</context>
</TS>
