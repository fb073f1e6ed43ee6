<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休憩達成率</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>休憩回数</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>1時間ごとに1分の休憩：Serelo 達成バッジ</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. &quot;3 / 5 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>Serelux を自動的に起動</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>ウィンドウを閉じた後も Serelux を実行</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>タイマー開始時に Serelux を最小化</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>フローティングタイマーを有効化</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>周囲の明るさ</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>明るさリマインダー</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>周囲の明るさの安定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>おすすめ：L.D. 機能をオン</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>画面の明るさと色温度が周囲の環境に合わせて自動調整され、快適に見られます。</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>おすすめ：明るさリマインダーをオン</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>周囲が暗すぎると、目の疲れや不快感、視覚の不調につながることがあります。</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>Serelux を終了</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>Serelux を終了しますか？進行状況は失われます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>タイマーを停止</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>ロックを解除するには答えを入力してください：</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that confirms the answer typed into the arithmetic question; nothing is sent</extracomment>
        <translation>決定</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>タイマーを停止すると画面がロックされます。停止しますか？</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button: stop the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>デバイスを選択し直してください。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>複数のモニターを検出</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>お使いのコンピューターは1台のモニターにのみ対応しています。他のモニターを外してください。</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: look for the monitors again once the others are unplugged</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>テーマの変更</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>新しいテーマを適用するには Serelux を再起動してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>新しい言語を適用するには Serelux を再起動してください。</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>強制休憩の時間設定</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>目を休める時間を設定してください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>目標設定</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>1日の画面使用時間</translation>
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
        <translation>ブルーライト軽減モードで利用可能</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Softblue モードで利用可能</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Label of the bar that sets the low-blue-light level</extracomment>
        <translation>ブルーライト軽減</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>ブルーライト保護</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>ブルーライト保護がオンだった合計時間。</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>ブルーライトを減らすと、長時間の画面使用による目の疲れを和らげることができます。ブルーライト軽減機能をオンにすることをおすすめします。</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>目にもひと休みが必要です</translation>
    </message>
</context>
<context>
    <name>ColorModeSelectPopup</name>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Button: use the chosen picture mode</extracomment>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane は最高のユーザー体験をお届けするため、本ソフトウェアで特定のデータを収集・送信し、次の内容を把握します：</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <extracomment>Monitor picture mode that protects the eyes</extracomment>
        <translation>ケアモード</translation>
    </message>
    <message>
        <source>Coding</source>
        <extracomment>Monitor picture mode for programming</extracomment>
        <translation>コーディング</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <extracomment>Monitor picture mode for people with colour vision deficiency</extracomment>
        <translation>色覚サポート</translation>
    </message>
    <message>
        <source>ePaper</source>
        <extracomment>Monitor picture mode that looks like electronic paper</extracomment>
        <translation>電子ペーパー</translation>
    </message>
    <message>
        <source>ECO</source>
        <extracomment>Monitor picture mode that saves energy; usually kept in Latin letters</extracomment>
        <translation>エコ</translation>
    </message>
    <message>
        <source>FPS</source>
        <extracomment>Monitor picture mode for first-person shooter games; kept as it is</extracomment>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Monitor picture mode for games</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Monitor picture mode that filters blue light</extracomment>
        <translation>ブルーライト軽減</translation>
    </message>
    <message>
        <source>Softblue</source>
        <extracomment>Monitor picture mode of the maker; a name</extracomment>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <extracomment>Monitor picture mode for films</extracomment>
        <translation>映画</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <extracomment>Monitor picture mode for racing games</extracomment>
        <translation>レースゲーム</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>Monitor picture mode for reading text</extracomment>
        <translation>読書</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Monitor picture mode: the standard settings</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Monitor picture mode the user has set up: user-defined, custom</extracomment>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Cinema</source>
        <extracomment>Monitor picture mode for films in a cinema look</extracomment>
        <translation>シネマ</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month May: in English one word serves as its full and its short name</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Short name of the month January, before a day in a date range</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Short name of the month February, before a day in a date range</extracomment>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Short name of the month March, before a day in a date range</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Short name of the month April, before a day in a date range</extracomment>
        <translation>4月</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Short name of the month June, before a day in a date range</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Short name of the month July, before a day in a date range</extracomment>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Short name of the month August, before a day in a date range</extracomment>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Short name of the month September, before a day in a date range</extracomment>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Short name of the month October, before a day in a date range</extracomment>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Short name of the month November, before a day in a date range</extracomment>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Short name of the month December, before a day in a date range</extracomment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Su</source>
        <extracomment>Sunday, shortest form, under a bar of a report chart</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Mo</source>
        <extracomment>Monday, shortest form, under a bar of a report chart</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tu</source>
        <extracomment>Tuesday, shortest form, under a bar of a report chart</extracomment>
        <translation>火</translation>
    </message>
    <message>
        <source>We</source>
        <extracomment>Wednesday, shortest form, under a bar of a report chart</extracomment>
        <translation>水</translation>
    </message>
    <message>
        <source>Th</source>
        <extracomment>Thursday, shortest form, under a bar of a report chart</extracomment>
        <translation>木</translation>
    </message>
    <message>
        <source>Fr</source>
        <extracomment>Friday, shortest form, under a bar of a report chart</extracomment>
        <translation>金</translation>
    </message>
    <message>
        <source>Sa</source>
        <extracomment>Saturday, shortest form, under a bar of a report chart</extracomment>
        <translation>土</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Afternoon marker after a time of the 12-hour clock</extracomment>
        <translation>午後</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>Morning marker after a time of the 12-hour clock</extracomment>
        <translation>午前</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>休憩達成率が先月より上がりました。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>休憩達成率が先月より下がりました。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>休憩達成率は先月と変わりません。</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>休憩達成率が先週より上がりました。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>休憩達成率が先週より下がりました。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>休憩達成率は先週と変わりません。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>今月の明るさリマインダーの回数は先月より増えました。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>今月の明るさリマインダーの回数は先月より減りました。</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>今月の周囲の明るさの安定度は先月と変わりません。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>今月のブルーライト保護率は先月より大きく上がりました。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>今月のブルーライト保護率は先月より大きく下がりました。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>今月のブルーライト保護率は先月とほぼ同じです。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>今週のブルーライト保護率は先週より大きく上がりました。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>今週のブルーライト保護率は先週より大きく下がりました。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>今週のブルーライト保護率は先週とほぼ同じです。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>今月の平均画面使用時間は先月より長くなっています。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>今月の平均画面使用時間は先月より短くなっています。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>今月の平均画面使用時間は先月と同じです。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>今週の平均画面使用時間は先週より長くなっています。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>今週の平均画面使用時間は先週より短くなっています。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>今週の平均画面使用時間は先週と同じです。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>今月の距離リマインダーの回数は先月より増えました。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>今月の距離リマインダーの回数は先月より減りました。</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>今月の画面距離の安定度は先月と変わりません。</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <extracomment>Verdict on the past week: often the room was too dark</extracomment>
        <translation>暗すぎることが多い</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <extracomment>Verdict on the past week: fine, within the right range</extracomment>
        <translation>適切</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <extracomment>Verdict on the past week: sometimes the room was too dark</extracomment>
        <translation>時々暗すぎる</translation>
    </message>
    <message>
        <source>Often too close</source>
        <extracomment>Verdict on the past week: often the user sat too close to the screen</extracomment>
        <translation>近すぎることが多い</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <extracomment>Verdict on the past week: sometimes the user sat too close to the screen</extracomment>
        <translation>時々近すぎる</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>%1 is today&apos;s date, written by the date format &quot;MMMM dd&quot; of this language</extracomment>
        <translation>今日、%1</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>Date format of a day of a month (Qt date format: MMMM the month&apos;s name, d or dd the day), e.g. &quot;d MMMM&quot; or &quot;M月d日&quot;</extracomment>
        <translation>M月d日</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>暗すぎます。照明をつけてください。</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>画面に近づきすぎています。距離を保ってください。</translation>
    </message>
</context>
<context>
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>すべての機能に対応しています。</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>このデバイスでは一部の機能に対応していません。</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>お使いのコンピューターのチップセットは1台のモニターにのみ対応しています</translation>
    </message>
    <message>
        <source>START</source>
        <translation>スタート</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <extracomment>Tool tip of the button that chooses the monitor</extracomment>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <extracomment>Label of the low-blue-light level shields on the home screen</extracomment>
        <translation>ブルーライト保護</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>HDR モードでは利用できません</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <extracomment>Label over the monitor&apos;s current picture mode</extracomment>
        <translation>カラーモード：</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <extracomment>Switch: remind the user when the room is too dark</extracomment>
        <translation>明るさリマインダー</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <extracomment>Switch: remind the user when sitting too close to the screen</extracomment>
        <translation>距離リマインダー</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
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
        <translation>ブルーライト軽減</translation>
    </message>
    <message>
        <source>Color weakness mode</source>
        <translation>色覚サポートモード</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>利用規約を読み、上記の目的で Corvane が私のデータを収集・処理することに同意します。</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意する</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>End-User License Agreement (EULA) Software license terms</source>
        <translation>エンドユーザー使用許諾契約書（EULA）ソフトウェアライセンス条項</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>利用規約を読み、同意します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>FeatureSuggestion</name>
    <message>
        <source>processing</source>
        <extracomment>Button: the suggested feature has been switched on and is at work</extracomment>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>試してみる</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>利用規約を読み、上記の目的で Corvane が私のデータを収集・処理することに同意します。</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意する</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo レポート</translation>
    </message>
</context>
<context>
    <name>GoalSettingPopup</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The daily goal in hours, the number drawn large before the unit, e.g. &quot;8 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpSetting</name>
    <message>
        <source>Update is available.</source>
        <translation>アップデートがあります。</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>最新バージョンです。</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>今すぐインストール</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>インターネットに接続されていません。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>最終確認日：</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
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
        <translation>デバイスの言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: use the chosen language (the program restarts)</extracomment>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>目にもひと休みが必要です。</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>ロックを解除するには正しい答えを入力してください</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
</context>
<context>
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>アップデートをダウンロードしています。数分かかる場合があります。</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>ダウンロードを中止</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>ダウンロードに失敗しました。もう一度お試しになりますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>新しいバージョンのダウンロードを中止しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: go on downloading the update</extracomment>
        <translation>続行</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Dialog title: a warning (not enough disk space for the update), not a reminder</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>アップデートをダウンロードするための空き容量が不足しています。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>アップグレードのお知らせ</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>アップグレードを確定するか、キャンセルして現在のバージョンを引き続きご利用ください。</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>アップデート後、次のモデルはサポート対象外になります。</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>現在のバージョン：v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>最新バージョン：v%1</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>タイマーは一時停止中です。</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>距離リマインダーをオンにしました</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>明るさリマインダーをオンにしました</translation>
    </message>
    <message>
        <source>Activated %1 function</source>
        <translation>%1 機能を有効にしました</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>A count shown after a number in the usage report, e.g. &quot;4 times&quot;</extracomment>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <extracomment>Unit after a number of hours, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after a number of minutes, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>分</translation>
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
        <translation> 時間 </translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
</context>
<context>
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>画面との距離</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>距離リマインダー</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>画面距離の安定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>おすすめ：距離リマインダーをオン</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>画面に近づきすぎると目に負担がかかり、疲れや不快感の原因になります。</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <extracomment>Button: set the daily screen-time goal</extracomment>
        <translation>目標設定</translation>
    </message>
    <message>
        <source>Avg</source>
        <extracomment>Chart legend: the average line; short</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Chart legend: the screen-time goal line; short</extracomment>
        <translation>目標</translation>
    </message>
</context>
<context>
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>画面使用時間</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>過去7日間</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo レポート</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>画面使用時間</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>ブルーライト保護</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休憩達成率</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>周囲の明るさの安定度</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>画面距離の安定度</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>Serelux のタイマーが作動中です</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>タイマーを開始</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>タイマーを一時停止</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>タイマーを再開</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>タイマーを取り消す</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>Serelux を開く</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>Serelux を終了</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <extracomment>Shown while the final seconds before the break count down: the last, final countdown (not the previous one)</extracomment>
        <translation>最後のカウントダウン</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>画面はロックされています。</translation>
    </message>
    <message>
        <source>Break Time</source>
        <extracomment>Shown over the time left of a break</extracomment>
        <translation>休憩時間</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Reminder</source>
        <extracomment>Name of the sound played with a break reminder</extracomment>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>Name of the sound played while the last seconds before a break count down</extracomment>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>通知音</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <extracomment>Button: switch the suggested feature on now</extracomment>
        <translation>試してみる</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>ダークテーマ</translation>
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
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <extracomment>Title of the break timer on the home screen</extracomment>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tool tip of the button that stops the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool tip: pause the running break timer</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Tool tip: go on with the paused break timer</extracomment>
        <translation>再開</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Tool tip: start the break timer</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Break time</source>
        <extracomment>Tool tip of the button that sets how long a break lasts</extracomment>
        <translation>休憩時間</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Tool tip of the button that chooses how the timer ends: lock, break or reminder</extracomment>
        <translation>モード</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <extracomment>Timer mode: the screen locks when the countdown ends</extracomment>
        <translation>画面ロック</translation>
    </message>
    <message>
        <source>Force Break</source>
        <extracomment>Timer mode: a break the user has to take, shown full screen</extracomment>
        <translation>強制休憩</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <extracomment>Timer mode: a reminder to take a break</extracomment>
        <translation>休憩リマインダー</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Tool tip of the button that chooses how often the timer starts again</extracomment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <extracomment>The timer does not start again</extracomment>
        <translation>繰り返しなし</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>1回繰り返す</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>2回繰り返す</translation>
    </message>
    <message>
        <source>Continuously</source>
        <extracomment>The timer starts again after every break, without end</extracomment>
        <translation>連続</translation>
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
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>インターネットに接続されていません。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ログ ID</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>ログ ID をコピーして Corvane カスタマーサービスにお送りください。喜んでお手伝いします。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
</context>
</TS>
