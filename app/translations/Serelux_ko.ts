<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>눈에도 제때 휴식이 필요해요</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>케어 모드</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>코딩</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>색약</translation>
    </message>
    <message>
        <source>ePaper</source>
        <translation>전자 종이</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Softblue</source>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <translation>레이싱 게임</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>시네마</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>화</translation>
    </message>
    <message>
        <source>We</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>토</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>오후</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>오전</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>휴식 달성률이 지난달보다 높아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>휴식 달성률이 지난달보다 낮아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>휴식 달성률이 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>휴식 달성률이 지난주보다 높아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>휴식 달성률이 지난주보다 낮아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>휴식 달성률이 지난주와 같습니다.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>이번 달 조도 알림 횟수가 지난달보다 늘었습니다.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>이번 달 조도 알림 횟수가 지난달보다 줄었습니다.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>이번 달 주변광 안정도는 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>이번 달 블루라이트 보호율이 지난달보다 크게 높아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>이번 달 블루라이트 보호율이 지난달보다 크게 낮아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>이번 달 블루라이트 보호율은 지난달과 거의 같습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>이번 주 블루라이트 보호율이 지난주보다 크게 높아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>이번 주 블루라이트 보호율이 지난주보다 크게 낮아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>이번 주 블루라이트 보호율은 지난주와 거의 같습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간이 지난달보다 깁니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간이 지난달보다 짧습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간은 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간이 지난주보다 깁니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간이 지난주보다 짧습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간은 지난주와 같습니다.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>이번 달 거리 알림 횟수가 지난달보다 늘었습니다.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>이번 달 거리 알림 횟수가 지난달보다 줄었습니다.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>이번 달 화면 거리 안정도는 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <translation>자주 너무 어두움</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>적절함</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>가끔 너무 어두움</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>자주 너무 가까움</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>가끔 너무 가까움</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>오늘, %1 %2일</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>너무 어둡습니다. 조명을 켜 주세요.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>화면에 너무 가깝습니다. 거리를 유지하세요.</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>눈에도 제때 휴식이 필요해요.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>잠금을 해제하려면 정답을 입력하세요</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>타이머가 일시 정지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>거리 알림 기능이 켜졌습니다</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>조도 알림 기능이 켜졌습니다</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>활성화됨:</translation>
    </message>
    <message>
        <source>function</source>
        <translation>기능</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>회</translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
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
        <translation> 시간 </translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <translation>목표 설정</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>목표</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>지난 카운트다운</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>화면이 잠겼습니다.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>휴식 시간</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <translation>지금 사용</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>다크 테마</translation>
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
        <translation>모니터</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>%1 밝기</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>선택된 모니터 없음</translation>
    </message>
</context>
</TS>
