<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>Your eyes deserve a well-timed rest</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>Care Mode</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Coding</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Color Weakness</translation>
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
        <translation>Game</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Low Blue Light</translation>
    </message>
    <message>
        <source>Softblue</source>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <translation>Racing Game</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>We</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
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
        <translation>Your break rate has increased compared to last month.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>Your break rate has decreased compared to last month.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>Your break rate remains the same compared to last month.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>Your break rate has increased compared to last week.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>Your break rate has decreased compared to last week.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>Your break rate remains the same compared to last week.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>The number of light reminders this month has increased compared to last month.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>The number of light reminders this month has decreased compared to last month.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>The stability of ambient light for this month remains the same compared to last month.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>The blue light protection rate this month has increased significantly compared to last month.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>The blue light protection rate this month has decreased significantly compared to last month.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>The blue light protection rate this month is nearly the same as last month.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>The blue light protection rate this week has increased significantly compared to last week.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>The blue light protection rate this week has decreased significantly compared to last week.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>The blue light protection rate this week is nearly the same as last week.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>You&apos;re averaging more screen time this month than you did last month.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>You&apos;re averaging less screen time this month than you did last month.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>You&apos;re averaging the same screen time this month than you did last month.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>You&apos;re averaging more screen time this week than you did last week.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>You&apos;re averaging less screen time this week than you did last week.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>You&apos;re averaging the same screen time this week than you did last week.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>The number of distance reminders this month has increased compared to last month.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>The number of distance reminders this month has decreased compared to last month.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>The stability of screen distance for this month remains the same compared to last month.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>Often too dim</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>Appropriate</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>Sometimes too dim</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>Often too close</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>Sometimes too close</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Unsupported</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>Today, %1 %2</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>Too dark here, please turn on the light.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>Getting too close to the screen,please keep distance.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>Your eyes deserve a well-timed rest.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>To unlock, please enter the correct answer</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>Timer is paused.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>Activated distance reminder function</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>Activated light reminder function</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>function</source>
        <translation>function</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>times</translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <translation>hr</translation>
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
        <translation> hr </translation>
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
        <translation>Goal Setting</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>Last countdown</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>The screen is locked.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>Break Time</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>Try now</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>Dark Theme</translation>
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
        <translation>Monitors</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>supported</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>not supported</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Brightness of %1</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>No monitor selected</translation>
    </message>
</context>
</TS>
